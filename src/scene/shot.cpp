// The shot: putting strokes or full swings until the ball is struck, the
// dig out of a bunker, the divot, and the launch with its aim error.
#include <algorithm>
#include <cmath>

#include "platform/real_math.h"
#include "scene/numbers.h"
#include "scene/scene.h"

namespace lw {

void Scene::ShotStep() {
  if (s_.sandVisible == 1) DigStep();
  // The stroke runs even when the dig has just turned him to the bone.
  StrokeStep();
  if (s_.ballSpeed > 0.0f) Launch();
}

void Scene::DigStep() {
  if (s_.sandFrame % 2 == 0) s_.sandFrame = std::min<int16_t>(Wrap16(s_.sandFrame + 1), 17);
  if (s_.findKind == 0 && s_.sandFrame == 17 && Random(10) < 1) {
    const auto k = static_cast<int16_t>(Random(4) + 1);
    s_.findKind = k;
    if (k == 4) {
      // A bone: the golfer climbs out with it himself.
      s_.findState = 0;
      s_.golferAction = actionBone;
      SetRange(0, 3);
      host_.SetGolferSheet(11);
    } else {
      host_.SetFindSheet(k);
      s_.findFrame = 0;
      s_.findState = 0;
      s_.findX = Wrap16(s_.sandX + 52);
      s_.findY = Wrap16(s_.sandY - 80);
    }
  }
}

void Scene::StrokeStep() {
  if (s_.shotIsDrive == 0) {
    PuttStroke();
  } else if (s_.shotIsDrive == 1) {
    FullSwing();
  }
}

void Scene::PuttStroke() {
  if (s_.golferFrame == s_.golferLoopEnd) {
    s_.golferFrame = s_.golferLoopFirst;
    if (Random(10) < 3) {
      s_.ballSpeed = static_cast<float>(Random(5) + 5);
      s_.ballLift = 0.0f;
      s_.ballBounce = 0.0f;
      s_.golferFrame = Wrap16(s_.golferLoopEnd - 1);
      if (s_.golferFrame == 8) s_.golferFrame = 6;
    }
  } else if (s_.golferFrame == s_.golferLoopFirst || s_.golferFrame == s_.golferLoopFirst + 1) {
    if (Random(10) > 6) s_.golferFrame = Wrap16(s_.golferFrame + 1);  // he lingers
  } else {
    s_.golferFrame = Wrap16(s_.golferFrame + 1);
  }
}

void Scene::FullSwing() {
  // Still in his follow-through with the ball at rest again (the gopher has
  // thrown it back): he starts a new swing.
  if (s_.golferFrame >= s_.golferLoopEnd) {
    s_.golferFrame = s_.golferLoopFirst;
    return;
  }

  if (s_.golferFrame == s_.golferLoopEnd - 6) PlaySound("SWISH");

  // The club meets the ground: sand flies, or a divot shows for one tick.
  if (s_.golferFrame == s_.golferLoopEnd - 4) {
    if (IsSand(s_.ballGroundColor) || s_.sandVisible == 1) {
      if (s_.sandFrame == 0 && s_.sandVisible == 0) {
        s_.sandX = Wrap16(s_.golferX - 40);
        s_.sandY = Wrap16(s_.golferY + 40);
      }
      if (s_.sandFrame > 9 && s_.sandFrame < 17) s_.golferY = Wrap16(s_.golferY + 16);  // he sinks in
      if (s_.sandFrame > 0) s_.sandFrame = std::min<int16_t>(Wrap16(s_.sandFrame + 1), 17);
      s_.sandVisible = 1;
    } else {
      if (s_.golferX > s_.cupX) {
        s_.divotX = Wrap16(s_.golferX - 30);
        s_.divotY = Wrap16(s_.golferY + 50);
        s_.divotFrame = 0;
      } else {
        s_.divotX = Wrap16(s_.golferX + 50);
        s_.divotY = Wrap16(s_.golferY + 50);
        s_.divotFrame = 1;
      }
      if (s_.gatorState != 0) s_.divotX = -200;
    }
  }

  if (s_.golferFrame == s_.golferLoopEnd - 1) {
    s_.golferFrame = s_.golferLoopFirst;
    if (s_.shatterX > 0 && s_.golferY > 480) s_.sceneActive = 0;
    if ((Random(10) < 3 && s_.sandVisible == 0) || s_.golferY > 480) {
      s_.ballSpeed = static_cast<float>(Random(8) + 12);
      s_.ballLift = 7.0f;
      s_.ballBounce = 7.0f;
      s_.golferFrame = s_.golferLoopEnd;  // the follow-through, held while the ball flies
      if (Random(10) < 2 && s_.golferY < 460) {
        // The ball flies at the viewer; the real one goes below the picture.
        s_.sceneActive = s_.shatterX > 0 ? 0 : 1;
        s_.sballVisible = 1;
        s_.sballX = Wrap16(Round(s_.ballX) - 60);
        s_.sballY = Wrap16(Round(s_.ballY) - 60);
        s_.sballFrame = 0;
        s_.ballY = 560.0f;
        s_.ballLift = 0.0f;
        s_.ballBounce = 0.0f;
      }
    }
  } else {
    s_.golferFrame = Wrap16(s_.golferFrame + 1);
  }
}

void Scene::Launch() {
  float dx = Single(static_cast<double>(s_.walkTargetX) - static_cast<double>(s_.ballX));
  const float dy = Single(static_cast<double>(s_.walkTargetY) - static_cast<double>(s_.ballY));
  if (dx == 0.0f) dx = 1.0f;
  s_.shotAngle = ArcTan(static_cast<double>(dy) / static_cast<double>(dx));

  // The aim error is never positive and grows with the badness.
  const int16_t badness = pudgettBadness;
  s_.shotAngleError = Random(badness) / 1000.0 - badness / 1000.0;
  if (std::fabs(dy) >= std::fabs(dx)) {
    s_.shotAngleError = s_.shotAngleError * 2;
  } else if (dx > 0) {
    s_.ballSpeed = Single(static_cast<double>(s_.ballSpeed) * 1.5);
  }
  s_.shotAngle = s_.shotAngle + s_.shotAngleError;
  s_.ballVelX = Single(Cos(s_.shotAngle) * static_cast<double>(s_.ballSpeed));
  s_.ballVelY = Single(Sin(s_.shotAngle) * static_cast<double>(s_.ballSpeed));

  // Each component points the way of the aim.
  if ((dx < 0 && s_.ballVelX > 0) || (dx > 0 && s_.ballVelX < 0)) s_.ballVelX = -s_.ballVelX;
  if ((dy < 0 && s_.ballVelY > 0) || (dy > 0 && s_.ballVelY < 0)) s_.ballVelY = -s_.ballVelY;

  s_.ballErratic = (Random(100) < 10 && s_.gatorState == 0 && s_.golferY < 480) ? 1 : 0;

  if (std::fabs(s_.shotAngleError) * 1000 < 125 && Random(100) < 20 && s_.ballErratic == 0 &&
      s_.shotIsDrive == 0) {
    s_.flagMoving = 1;
    s_.flagStepX = 1;
    s_.flagStepY = 1;
    if (s_.ballVelX < s_.ballVelY) {
      s_.flagStepX = 2;
    } else {
      s_.flagStepY = 2;
    }
    if (Random(100) < 50) s_.flagStepX = Wrap16(-s_.flagStepX);
    if (Random(100) < 50) s_.flagStepY = Wrap16(-s_.flagStepY);
  } else {
    s_.flagMoving = 0;
  }
}

}  // namespace lw

