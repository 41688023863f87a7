// The golfer between walks: he drops his bag, takes something out of it,
// sights a putt, dances, stomps, and picks the bag up again.
#include "scene/numbers.h"
#include "scene/scene.h"

namespace lw {

void Scene::StepDropBag() {
  s_.golferFrame = Wrap16(s_.golferFrame + 1);
  if (s_.golferFrame == s_.golferLoopEnd - 1) {
    s_.bagX = Wrap16(s_.golferX + 5);
    s_.bagY = Wrap16(s_.golferY + 45);
  }
  if (s_.golferFrame == s_.golferLoopEnd) {
    s_.bagX = Wrap16(s_.golferX + 5);
    s_.bagY = Wrap16(s_.golferY + 45);
    if (s_.fishState == 2) {
      // At the bank: he fishes from a little further left.
      s_.golferAction = actionFish;
      SetRange(0, 15);
      s_.golferX = Wrap16(s_.golferX - 100);
      s_.golferY = Wrap16(s_.golferY + 6);
      host_.SetGolferSheet(10);
      s_.fishState = 3;
    } else {
      s_.golferAction = actionTakeItem;
      s_.golferFrame = 4;
      s_.golferLoopFirst = 0;
      s_.golferLoopEnd = 4;
      host_.SetGolferSheet(5);
      s_.stuffX = Wrap16(s_.golferX + 4);
      s_.stuffY = Wrap16(s_.golferY + 5);
    }
  }
}

void Scene::StepTakeItem() {
  // Frames 4 down to 0, each with a 4-in-10 chance a tick.
  if (Random(10) > 5) s_.golferFrame = Wrap16(s_.golferFrame - 1);
  PlaceItem();
  if (s_.golferFrame == s_.golferLoopFirst - 1) {
    s_.stuffY = -200;
    s_.golferAction = actionAddress;
    SetRange(0, 14);
    host_.SetGolferSheet(5);
  }
}

void Scene::StartPickUpBag() {
  s_.golferAction = actionPickUpBag;
  s_.golferLoopFirst = 0;
  s_.golferLoopEnd = 5;
  s_.golferFrame = 5;
  host_.SetGolferSheet(4);
}

void Scene::StepPickUpBag() {
  if (s_.golferFrame == s_.golferLoopEnd) {
    s_.bagX = -200;
    s_.bagY = -200;
  }
  // While the alligator is still coming in he waits at frame 0.
  if (s_.golferFrame == s_.golferLoopFirst && (s_.gatorState == 0 || s_.gatorFrame >= 2)) {
    s_.golferAction = actionWalk;
    s_.walkSpeed = 6;
    s_.walkDirection = 5;
    SetRange(16, 20);
    s_.walkTargetX = Wrap16(Round(s_.ballX) - 26);
    s_.walkTargetY = Wrap16(Round(s_.ballY) - 88);
    if (s_.fishState != 0) {
      s_.walkTargetX = 275;  // the bank of the water
      s_.walkTargetY = 180;
    }
    host_.SetGolferSheet(1);
  }
  if (s_.golferFrame > s_.golferLoopFirst) s_.golferFrame = Wrap16(s_.golferFrame - 1);
}

void Scene::StepDance() {
  s_.golferCountdown = Wrap16(s_.golferCountdown - 1);
  if (s_.golferFrame == s_.golferLoopEnd && s_.golferCountdown == 0) StartPickUpBag();
  s_.golferFrame = Wrap16(s_.golferFrame + 1);
  if (s_.golferFrame > s_.golferLoopEnd) s_.golferFrame = s_.golferLoopFirst;
}

void Scene::StepSight() {
  if (Random(100) < 20) s_.golferFrame = Wrap16(s_.golferFrame + 1);
  if (s_.golferFrame > s_.golferLoopEnd) s_.golferFrame = s_.golferLoopFirst;
  if (s_.golferFrame == s_.golferLoopEnd && Random(100) < 10) {
    s_.golferAction = actionShot;
    ChoosePuttFrames();
    host_.SetGolferSheet(2);
  }
}

void Scene::StepStomp() {
  if (s_.golferFrame == s_.golferLoopEnd && Random(100) > 50) StartPickUpBag();
  s_.golferFrame = Wrap16(s_.golferFrame + 1);
  if (s_.golferFrame > s_.golferLoopEnd) s_.golferFrame = s_.golferLoopEnd;
  s_.ballNearCup = 0;
}

}  // namespace lw
