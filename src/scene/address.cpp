// Addressing the ball: the golfer fidgets with whatever he took from his bag
// and plays once he holds his club at a good frame; the putting frames
// follow where the cup lies.
#include <cstdlib>

#include "scene/numbers.h"
#include "scene/scene.h"

namespace lw {

void Scene::PlaceItem() {
  if (s_.golferFrame == 0) {
    s_.stuffX = Wrap16(s_.golferX - 20);
    s_.stuffY = Wrap16(s_.golferY + 2);
  } else if (s_.golferFrame == 1) {
    s_.stuffX = Wrap16(s_.golferX - 20);
    s_.stuffY = Wrap16(s_.golferY + 18);
  } else if (s_.golferFrame >= 2) {
    s_.stuffX = Wrap16(s_.golferX - 22);
    s_.stuffY = Wrap16(s_.golferY - 13);
  }
}

void Scene::ChoosePuttFrames() {
  // a > 0: the cup lies to his left; b > 0: below his feet.
  const int a = Wrap16(s_.golferX - (s_.cupX - 43));
  const int b = Wrap16((s_.cupY - 102) - s_.golferY);
  if (a <= 0) {
    SetRange(0, 4);
    if (b > -a) SetRange(17, 19);
    if (-b > -a) {
      SetRange(14, 16);
      s_.golferX = Wrap16(s_.golferX - 8);
      s_.golferY = Wrap16(s_.golferY + 4);
    }
  } else {
    SetRange(5, 9);
    if (b > a) SetRange(20, 22);
    if (-b > a) SetRange(23, 25);
  }
  if (std::abs(b) > 3 * std::abs(a)) SetRange(10, 11);
}

void Scene::StepAddress() {
  // A new item at the start of every round.
  if (s_.golferFrame == 0) {
    s_.stuffFrame = 0;
    if (Random(10) < 3) s_.stuffFrame = Wrap16(Random(11));
  }
  if (Random(10) > 6 || s_.golferFrame == s_.golferLoopFirst) s_.golferFrame = Wrap16(s_.golferFrame + 1);
  if (s_.golferFrame == s_.golferLoopEnd) {
    if (Random(10) < 2) {
      s_.golferFrame = Wrap16(s_.golferFrame - 2);
    } else if (s_.stuffFrame < 10) {
      s_.golferFrame = 0;
    }
  }
  if (s_.golferFrame == 12 && Random(10) < 2 && s_.stuffFrame > 0) s_.golferFrame = Wrap16(s_.golferFrame - 3);
  if (s_.golferFrame == 9 && Random(10) < 2) s_.golferFrame = Wrap16(s_.golferFrame - 2);

  PlaceItem();
  if (s_.stuffFrame > 9) s_.stuffX = Wrap16(s_.stuffX + 3);

  // With his club in hand he plays, putting or driving.
  if (s_.golferFrame > 6 && s_.golferFrame < 12 && Random(10) < 4 && s_.stuffFrame == 0) {
    s_.stuffY = -200;
    s_.golferAction = actionShot;
    if (s_.shotIsDrive == 0) {
      ChoosePuttFrames();
      const int16_t first = s_.golferLoopFirst;
      if ((first == 0 || first == 5) && Random(10) < 3) {
        s_.golferAction = actionSight;
        if (first == 0) {
          SetRange(3, 5);
        } else {
          SetRange(0, 2);
        }
        host_.SetGolferSheet(7);
      } else {
        host_.SetGolferSheet(2);
      }
    }
    if (s_.shotIsDrive == 1) {
      if (s_.cupX - 43 < s_.golferX) {
        SetRange(10, 19);
      } else {
        SetRange(0, 9);
      }
      host_.SetGolferSheet(3);
    }
  }

  // The pipes.
  if (s_.stuffFrame == 1 && s_.golferFrame > 6) {
    SetRange(0, 1);
    s_.golferAction = actionPipes;
    host_.SetGolferSheet(8);
    s_.golferCountdown = 200;
    s_.stuffX = -200;
  }

  // The exploding item: 11, 12, 13 and back to 11 until a draw lets it go on.
  if (s_.stuffFrame > 9) {
    s_.stuffFrame = Wrap16(s_.stuffFrame + 1);
    if (s_.stuffFrame == 13 && Random(10) < 9) s_.stuffFrame = 11;
    if (s_.stuffFrame == 13) PlaySound("KABOOM");
    if (s_.stuffFrame == 16) {
      s_.stuffFrame = 0;
      s_.golferFrame = 1;
    }
  }
}

}  // namespace lw
