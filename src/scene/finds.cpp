// What the golfer digs out of a bunker: the china or the miner, which rise
// and then fall out of the picture, the oil gusher, and the bone he climbs
// out with himself.
#include "scene/numbers.h"
#include "scene/scene.h"

namespace lw {

void Scene::FindStep() {
  s_.findFrameHeight = 102;
  switch (s_.findKind) {
    case 1: FindChina(4, 8); break;
    case 2: FindChina(1, 5); break;
    case 3: FindOil(); break;
    case 4: FindBone(); break;
    default: break;
  }
}

// Frames after `rise` loop up to `last` while the find falls 4 px a step.
void Scene::FindChina(int16_t rise, int16_t last) {
  if (s_.findFrame < 5 && Random(100) < 20) {
    s_.findFrame = Wrap16(s_.findFrame + 1);
    if (s_.findFrame == 2) s_.findY = Wrap16(s_.sandY - 88);
  }
  if (s_.findFrame > rise) {
    s_.findY = Wrap16(s_.findY + 4);
    s_.findFrame = Wrap16(s_.findFrame + 1);
    if (s_.findFrame > last) s_.findFrame = Wrap16(rise + 1);
  }
  if (s_.findY > 480) {
    s_.findX = -300;
    s_.findKind = 0;
    s_.findFrame = 0;
    if (Random(100) < 50) s_.sceneActive = 0;
  }
}

void Scene::FindOil() {
  s_.findFrameHeight = 170;
  if (s_.findFrame == 0 && s_.findState > 0) {
    // The gusher is over, and so is the hole.
    s_.findX = -300;
    s_.findKind = 0;
    s_.findFrame = 0;
    s_.findState = 0;
    s_.sceneActive = 0;
  }
  if (s_.findFrame == 1) {
    s_.findFrame = 2;
    if (Random(100) < 5) {
      s_.findState = 1;
      s_.findFrame = 0;
    }
  } else if (s_.findFrame != 0) {
    s_.findFrame = 1;
  }
  if (s_.findState == 0 && Random(100) < 30) s_.findFrame = 1;
}

void Scene::FindBone() {
  // Back down in the bunker: the hole ends.
  if (s_.findState == 2 && s_.golferY < s_.sandY + 8) {
    if (Random(100) < 10) s_.golferY = Wrap16(s_.golferY + 6);
    if (s_.golferY >= s_.sandY + 8) {
      s_.findKind = 0;
      s_.findFrame = 0;
      s_.sceneActive = 0;
      SetRange(10, 19);
      host_.SetGolferSheet(3);
    }
  }
  // Showing the bone, each rule on the frame the one before left.
  if (s_.findState == 1) {
    if (Random(100) < 20 && s_.golferFrame < 2) s_.golferFrame = Wrap16(s_.golferFrame + 1);
    if (s_.golferFrame == 3) s_.golferFrame = 2;
    if (Random(100) < 10 && s_.golferFrame == 2) s_.golferFrame = 3;
    if (s_.golferFrame > 1 && Random(100) < 5) {
      s_.findState = 2;
      s_.golferFrame = 2;
    }
  }
  // Climbing out.
  if (s_.findState == 0 && Random(100) < 15 && s_.golferY > s_.sandY - 52) {
    s_.golferY = Wrap16(s_.golferY - 6);
    s_.golferFrame = 0;
  }
  if (s_.findState == 0 && s_.golferY <= s_.sandY - 52) s_.findState = 1;
}

}  // namespace lw
