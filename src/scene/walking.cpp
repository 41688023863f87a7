// Walking: one step a tick along one of eight compass directions, a new
// direction only at the start of a four-frame cycle, arrival in every tick.
#include <cmath>

#include "scene/numbers.h"
#include "scene/scene.h"

namespace lw {
namespace {

struct Step {
  int x, y;
};

// Directions 1..8 clockwise from up; anything else stands still.
Step DirectionStep(int16_t direction, int s) {
  switch (direction) {
    case 1: return {0, -s};
    case 2: return {s, -s};
    case 3: return {s, 0};
    case 4: return {s, s};
    case 5: return {0, s};
    case 6: return {-s, s};
    case 7: return {-s, 0};
    case 8: return {-s, -s};
    default: return {0, 0};
  }
}

}  // namespace

void Scene::StepWalk() {
  const Step step = DirectionStep(s_.walkDirection, s_.walkSpeed);
  if (s_.walkSpeed > 0) {
    s_.golferFrame = Wrap16(s_.golferFrame + 1);
    if (s_.golferFrame == s_.golferLoopEnd) s_.golferFrame = s_.golferLoopFirst;
  }
  s_.golferX = Wrap16(s_.golferX + step.x);
  s_.golferY = Wrap16(s_.golferY + step.y);
}

void Scene::ChooseWalkDirection() {
  const float dx = Wrap16(s_.walkTargetX - s_.golferX);
  const float dy = Wrap16(s_.walkTargetY - s_.golferY);
  const float ax = std::fabs(dx);
  const float ay = std::fabs(dy);

  // Later rules override earlier ones.
  int16_t d = s_.walkDirection;
  if (ay < ax) {
    if (dx > 0) d = 3;
    if (dx < 0) d = 7;
  }
  if (dy < -8) {
    if (dx > 0 && ax - ay < 6) d = 2;
    if (dx < 0 && ax - ay < 6) d = 8;
  }
  if (dy > 8) {
    if (dx > 0 && ax - ay < 6) d = 4;
    if (dx < 0 && ax - ay < 6) d = 6;
  }
  if (dy < 0 && std::fabs(dy / 2.0) > ax) d = 1;
  if (dy > 0 && std::fabs(dy / 2.0) > ax) d = 5;

  if (ax < 9 && ay < 9 && s_.golferAction == actionWalk) {
    s_.golferAction = actionDropBag;
    SetRange(0, 6);
    if (s_.fishState == 1) s_.fishState = 2;  // he has reached the bank
    host_.SetGolferSheet(4);
    s_.golferY = s_.walkTargetY;
    s_.golferX = s_.walkTargetX;
    // The aim point of the next shot: the cup, or now and then the far side.
    s_.walkTargetX = Wrap16(s_.cupX - 12);
    s_.walkTargetY = Wrap16(s_.cupY - 12);
    if (s_.cupX - 50 > s_.golferX && Random(100) < 60) {
      s_.walkTargetX = 590;
      s_.walkTargetY = s_.cupY;
    }
    if (s_.cupX + 60 < s_.golferX && Random(100) < 50) {
      s_.walkTargetX = 5;
      s_.walkTargetY = s_.cupY;
    }
    s_.walkSpeed = 0;
    s_.walkDirection = -1;
    const double ddx = Wrap16(s_.walkTargetX - s_.golferX);
    const double ddy = Wrap16(s_.walkTargetY - s_.golferY);
    const double dist = std::sqrt(ddx * ddx + ddy * ddy);
    s_.shotIsDrive = dist > 200 ? 1 : 0;
  }

  if (s_.golferFrame == s_.golferLoopFirst && s_.walkSpeed > 0) {
    if (d != s_.walkDirection) {
      s_.golferLoopFirst = Wrap16((d - 1) * 4);
      s_.golferLoopEnd = Wrap16(s_.golferLoopFirst + 4);
      s_.golferFrame = s_.golferLoopFirst;
    }
    s_.walkDirection = d;
  }
}

}  // namespace lw
