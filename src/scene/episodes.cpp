// The side episodes around the golfer's play: the periscope, the sliding
// flag, the ball that cracks the glass, the gopher and the alligator.
#include <cmath>
#include <cstdlib>

#include "platform/real_math.h"
#include "scene/numbers.h"
#include "scene/scene.h"

namespace lw {

void Scene::PeriscopeStep() {
  if (s_.periscopeX < 90 && s_.periscopeFrame < 2) s_.periscopeX = Wrap16(s_.periscopeX + 2);
  if (s_.periscopeX > 30 && s_.periscopeFrame == 0) {
    s_.periscopeFrame = 1;
    PlaySound("SUB");
  }
  // Standing: it turns about at random, each test on the frame the one before left.
  if (s_.periscopeX > 80 && s_.periscopeFrame < 4) {
    if (s_.periscopeFrame == 3 && Random(100) < 90) s_.periscopeFrame = 2;
    if (s_.periscopeFrame == 2 && Random(100) < 30) s_.periscopeFrame = 3;
    if (s_.periscopeFrame == 1 && Random(100) < 30) s_.periscopeFrame = 2;
    if (s_.periscopeFrame > 1 && Random(100) < 5) s_.periscopeFrame = 4;
  }
  if (s_.periscopeFrame == 4 && Random(100) < 10) {
    s_.periscopeFrame = 5;
    PlaySound("SUB");
  }
  if (s_.periscopeFrame > 3) s_.periscopeX = Wrap16(s_.periscopeX - 2);
  if (s_.periscopeFrame == 5 && s_.periscopeX < -50) s_.periscopeActive = 0;
}

void Scene::FlagStep() {
  s_.flagX = Wrap16(s_.flagX + s_.flagStepX);
  s_.flagY = Wrap16(s_.flagY + s_.flagStepY);
  if (std::abs(s_.flagX - 220) > 16) {
    s_.flagStepX = Wrap16(-s_.flagStepX);
    s_.flagStepY = Wrap16(-s_.flagStepY);
    s_.flagMoving = 2;
  }
  if (std::abs(s_.flagX - 220) < 3 && s_.flagMoving == 2) {
    // Home again.
    s_.flagStepX = 0;
    s_.flagStepY = 0;
    s_.flagX = 220;
    s_.flagY = 270;
    s_.flagMoving = 0;
  }
  s_.cupX = Wrap16(s_.flagX + 38);
  s_.cupY = Wrap16(s_.flagY + 89);
}

void Scene::ScreenBallStep() {
  if (s_.golferY + 83 > s_.cupY) {
    s_.sballY = Wrap16(s_.sballY - 4);
  } else {
    s_.sballY = Wrap16(s_.sballY + 4);
  }
  if (s_.golferX > s_.cupX) {
    s_.sballX = Wrap16(s_.sballX - 12);
  } else {
    s_.sballX = Wrap16(s_.sballX + 12);
  }
  if (s_.sballY < 240) s_.sballY = Wrap16(s_.sballY + 4);
  if (s_.sballY > 420) s_.sballY = Wrap16(s_.sballY - 4);
  if (s_.sballX < 90) s_.sballX = Wrap16(s_.sballX + 4);
  if (s_.sballX > 550) s_.sballX = Wrap16(s_.sballX - 4);

  s_.sballFrame = Wrap16(s_.sballFrame + 1);
  if (s_.sballFrame == 6) {
    // It hits the glass.
    s_.shatterX = Wrap16(s_.sballX - 70);
    s_.shatterY = Wrap16(s_.sballY - 50);
    s_.sballY = 560;
    PlaySound("GLASS");
    s_.sballVisible = 0;
  }
}

void Scene::GopherStep() {
  s_.gopherX = Wrap16(s_.flagX + 20);
  if (s_.gopherTimer > 0) s_.gopherTimer = Wrap16(s_.gopherTimer - 1);
  if (s_.gopherTimer % 4 == 0 || s_.gopherX <= s_.ballX) s_.gopherFrame = 6;
  if (s_.gopherFrame < 5) {
    // The ball stays hidden with him.
    s_.ballX = -200.0f;
    s_.ballY = s_.gopherY;
  }
  if (s_.gopherFrame == 6 && s_.gopherState == 1) {
    s_.ballX = s_.gopherX;
    s_.ballY = Wrap16(s_.gopherY + 12);
    s_.gopherState = 2;
  }
  if (s_.gopherState == 2) {
    // The throw, aimed anew in every step at the golfer.
    s_.ballSpeed = 18.0f;
    double dx = (s_.golferX + 30) - static_cast<double>(s_.ballX);
    const double dy = (s_.golferY + 25) - static_cast<double>(s_.ballY);
    if (dx == 0) dx = 1;
    s_.shotAngle = ArcTan(dy / dx);
    s_.ballVelX = Single(Cos(s_.shotAngle) * 18);
    s_.ballVelY = Single(Sin(s_.shotAngle) * 18);
    if (dx < 9) {
      s_.gopherState = 3;
      PlaySound("BONK");
    }
  }
  if (s_.gopherState == 3) {
    // It drops in front of the golfer.
    s_.ballX = Wrap16(s_.golferX + 26);
    s_.ballVelX = 0.0f;
    s_.ballVelY = 10.0f;
    s_.ballSpeed = 10.0f;
    if (s_.ballY >= s_.golferY + 80) {
      s_.gopherState = 0;
      s_.gopherX = -200;
      s_.ballSpeed = 0.0f;
      s_.ballVelY = 0.0f;
    }
  }
}

void Scene::GatorStep() {
  if (s_.gatorState == 2 && s_.gatorX >= -48) {
    // The golfer is sent for the ball.
    StartPickUpBag();
    s_.gatorState = 3;
  }
  if (s_.golferAction == actionDropBag && s_.gatorState == 3) s_.gatorState = 4;
  if (s_.golferAction == actionWalk && s_.gatorState == 4) s_.gatorState = 5;

  if (s_.gatorState < 3) {
    if (s_.gatorX > -90 && s_.gatorFrame < 3) {
      s_.gatorFrame = Wrap16(s_.gatorFrame + 1);
      if (s_.gatorFrame == 3) s_.gatorState = 2;
    }
    if (s_.gatorX < -48) s_.gatorX = Wrap16(s_.gatorX + 2);
    // The ball rides with it.
    s_.ballX = Wrap16(s_.gatorX + 110);
    s_.ballY = Wrap16(s_.gatorY + 40 - 4 * s_.gatorFrame);
    s_.ballSpeed = 0.0f;
    s_.ballVelX = 0.0f;
    s_.ballVelY = 0.0f;
  }

  if (s_.gatorState == 5) {
    // It moves out only while the golfer is clear of it.
    if (s_.gatorX + 150 < s_.golferX) {
      s_.gatorX = Wrap16(s_.gatorX - 2);
      if (s_.gatorFrame == 4) s_.gatorFrame = 3;
      if (s_.gatorFrame == 3 && Random(100) < 10) s_.gatorFrame = 4;
    }
    if (s_.gatorX <= -160) s_.gatorState = 0;
    if (s_.gatorFrame > 0 && s_.gatorX < -80 && s_.gatorX + 150 < s_.golferX)
      s_.gatorFrame = Wrap16(s_.gatorFrame - 1);
  }
}

}  // namespace lw
