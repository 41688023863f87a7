// The ball in play: it moves along the ground and in height, slows down,
// stays on the screen, reads the terrain under it, and ends at rest, in the
// water, in the cup or just past it.
#include <cmath>

#include "scene/numbers.h"
#include "scene/scene.h"

namespace lw {
namespace {

double D(float v) { return static_cast<double>(v); }

}  // namespace

void Scene::BallFlightStep() {
  s_.ballX = Single(D(s_.ballX) + D(s_.ballVelX));
  s_.ballY = Single(D(s_.ballY) + D(s_.ballVelY) - D(s_.ballLift));
  if (s_.ballY > 600) s_.ballY = 600.0f;

  // The bounces die out: 7, -6, 5, -4, 3, -2, 1, 0.
  if (s_.ballBounce == 0.0f) {
    s_.ballLift = 0.0f;
  } else {
    const double sign = s_.ballBounce > 0 ? 1.0 : -1.0;
    s_.ballLift = Single(D(s_.ballLift) - sign);
    if (std::fabs(s_.ballBounce) < std::fabs(s_.ballLift)) s_.ballBounce = Single(-D(s_.ballBounce) + sign);
  }

  if (s_.ballErratic == 1 && Random(100) < 10) {
    s_.ballVelX = static_cast<float>(Random(8) + 4);
    s_.ballVelY = static_cast<float>(Random(8) + 4);
    if (Random(100) < 50) s_.ballVelX = -s_.ballVelX;
    if (Random(100) < 50) s_.ballVelY = -s_.ballVelY;
    if (s_.ballY > 480 && s_.ballVelY > 0) s_.ballVelY = -s_.ballVelY;
    if (s_.ballY < 220 && s_.ballVelY < 0) s_.ballVelY = -s_.ballVelY;
    if (s_.ballX > 640 && s_.ballVelX > 0) s_.ballVelX = -s_.ballVelX;
    if (s_.ballX < 0 && s_.ballVelX < 0) s_.ballVelX = -s_.ballVelX;
  }

  // The screen edges turn the ball back; off the left edge only when no one fishes.
  if (s_.ballY > 479 && s_.ballVelY > 0) s_.ballVelY = -1.0f;
  if (s_.ballY < 0 && s_.ballVelY < 0) s_.ballVelY = 1.0f;
  if (s_.ballX < 0 && s_.ballVelX < 0 && s_.fishState == 0) s_.ballVelX = 1.0f;
  if (s_.ballX > 640 && s_.ballVelX > 0) s_.ballVelX = -1.0f;

  s_.ballSpeed = Single(D(s_.ballSpeed) * kDrag);
  s_.ballVelX = Single(D(s_.ballVelX) * kDrag);
  s_.ballVelY = Single(D(s_.ballVelY) * kDrag);
  if (s_.ballY < 270 && s_.ballVelY < 0) {
    // Uphill, above the line of the flag.
    s_.ballSpeed = Single(D(s_.ballSpeed) * 0.5);
    s_.ballVelX = Single(D(s_.ballVelX) * 0.5);
    s_.ballVelY = Single(D(s_.ballVelY) * 0.5);
  }

  // At rest; the rules below may still put it back into play.
  if (D(s_.ballSpeed) < kRestSpeed) {
    s_.ballSpeed = 0.0f;
    s_.ballVelX = 0.0f;
    s_.ballVelY = 0.0f;
    StartPickUpBag();
  }

  s_.ballGroundColor = TerrainCode(
      host_.BackgroundPixel(static_cast<int>(Round(s_.ballX) + 12), static_cast<int>(Round(s_.ballY) + 12)));

  if (IsSand(s_.ballGroundColor) && s_.ballX > 600) {
    s_.ballVelX = -1.0f;
    if (s_.ballSpeed < 1) s_.ballSpeed = 1.0f;
  }

  if (IsWater(s_.ballGroundColor) && s_.gatorState == 0) {
    if (s_.ballFrame == 0) PlaySound("SPLASH2");
    // It stays in play while it sinks.
    s_.ballSpeed = 1.0f;
    s_.ballVelX = 0.0f;
    s_.ballVelY = 0.0f;
    s_.ballFrame = Wrap16(s_.ballFrame + 1);
    if (s_.ballFrame == 5) {
      const int32_t r = Random(2);
      s_.ballFrame = 0;
      s_.ballSpeed = 0.0f;
      s_.ballVelX = 0.0f;
      s_.ballVelY = 0.0f;
      if (r == 0) {
        // The alligator brings it back.
        s_.ballX = -140.0f;
        s_.ballY = 220.0f;
        s_.gatorState = 1;
        s_.gatorFrame = 0;
        s_.gatorX = -160;
        s_.gatorY = 336;
      } else {
        // He goes fishing for it.
        s_.ballX = -250.0f;
        s_.ballY = 230.0f;
        s_.fishState = 1;
        StartPickUpBag();
      }
    }
    if (s_.ballFrame == 1) {
      // The splash frames are drawn from further up and left.
      s_.ballX = Single(D(s_.ballX) - 12);
      s_.ballY = Single(D(s_.ballY) - 12);
    }
  }

  const double fromCupX = std::fabs(D(s_.ballX) + 12 - s_.cupX);
  const double fromCupY = std::fabs(D(s_.ballY) + 12 - s_.cupY);
  if (fromCupX < 12 && fromCupY < 12) s_.ballNearCup = 1;

  if (fromCupX < 3 && fromCupY < 4 && s_.ballSpeed < 6) {
    PlaySound("PLOP");
    if (Random(100) < 85 && s_.cupX + 40 < s_.golferX && s_.golferY < s_.cupY) {
      // The gopher takes it; speed and velocities stay as they are.
      s_.ballX = -200.0f;
      s_.gopherFrame = 0;
      s_.gopherState = 1;
      s_.gopherTimer = 120;
    } else {
      // Holed: the ball rests below the picture, and the golfer walks off
      // after it once he has danced.
      s_.ballSpeed = Single(kHoledSpeed);
      s_.ballVelX = 0.0f;
      s_.ballVelY = 0.0f;
      s_.ballY = 621.0f;
      s_.ballX = static_cast<float>(Random(560) + 40);
      SetRange(0, 1);
      s_.golferAction = actionDance;
      host_.SetGolferSheet(6);
      s_.golferCountdown = 80;
      s_.ballNearCup = 0;
      s_.sceneActive = 2;  // the hole ends once he is below the picture
    }
  }

  // A near miss.
  if (s_.ballSpeed == 0.0f && s_.ballNearCup == 1 && s_.golferAction != actionStomp && Random(100) < 20) {
    SetRange(0, 4);
    s_.golferAction = actionStomp;
    host_.SetGolferSheet(9);
    s_.ballNearCup = 0;
  }
}

}  // namespace lw
