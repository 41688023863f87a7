// The two interludes: the golfer plays the pipes until the cue ends, and he
// fishes his ball out of the water, throwing back whatever else he hooks.
#include "scene/numbers.h"
#include "scene/scene.h"

namespace lw {

void Scene::StepPipes() {
  // The count moves before the cue starts, so a cue that fails is not
  // tried again at the next tick. The cue plays whatever the sound setting.
  if (s_.golferCountdown == 196) {
    s_.golferCountdown = 195;
    host_.PlayCue("PIPE");
  } else {
    s_.golferCountdown = Wrap16(s_.golferCountdown - 1);
  }
  if (s_.nessieX < 60) s_.nessieX = Wrap16(s_.nessieX + 4);
  if (Random(100) < 10) s_.nessieFrame = Wrap16(s_.nessieFrame + 1);
  if (s_.nessieFrame > 3) s_.nessieFrame = 0;
  if (Random(100) < 30) s_.golferFrame = Wrap16(s_.golferFrame + 1);
  if (s_.golferFrame > s_.golferLoopEnd) s_.golferFrame = s_.golferLoopFirst;
}

void Scene::MediaPlayer1Notify() {
  if (s_.golferAction != actionPipes) return;
  // Back to the bag, the pipes still in his hand.
  s_.golferAction = actionTakeItem;
  s_.golferFrame = 4;
  s_.golferLoopFirst = 0;
  s_.golferLoopEnd = 4;
  s_.stuffY = Wrap16(s_.golferY - 13);
  s_.stuffX = Wrap16(s_.golferX - 22);
  host_.SetGolferSheet(5);
}

void Scene::StepFish() {
  s_.golferFrame = Wrap16(s_.golferFrame + 1);
  if (s_.golferFrame == 4) {
    s_.bagX = Wrap16(s_.bagX + 12);
    s_.bagY = Wrap16(s_.bagY - 12);
  }
  // He waits on frames 8..10 for a bite and pauses long at 12..13.
  if (s_.golferFrame == 9 && Random(100) < 95) s_.golferFrame = 8;
  if (s_.golferFrame == 10 && Random(100) < 20) s_.golferFrame = 8;
  if (s_.golferFrame == 10 && Random(100) < 50) s_.golferFrame = 9;
  if (s_.golferFrame == 13 && Random(100) < 95) s_.golferFrame = 12;
  if (s_.golferFrame > 14) {
    s_.golferFrame = 5;
    s_.fishState = 3;
    s_.catchState = 2;  // thrown back
  }

  if (s_.golferFrame == 10 && s_.fishState != 4) {
    s_.catchFrame = Wrap16(Random(6));
    if (Random(100) < 30) s_.catchFrame = 0;
    s_.fishState = 4;
    s_.catchState = 1;
    s_.catchX = Wrap16(s_.golferX + 30);
    s_.catchY = Wrap16(s_.golferY + 36);
  }
  if (s_.fishState == 4) {
    switch (s_.golferFrame) {
      case 11:
        s_.catchX = Wrap16(s_.golferX + 70);
        s_.catchY = Wrap16(s_.golferY + 32);
        break;
      case 12:
        s_.catchX = Wrap16(s_.golferX + 88);
        s_.catchY = Wrap16(s_.golferY + 32);
        break;
      case 13:
        s_.catchX = Wrap16(s_.golferX + 124);
        s_.catchY = Wrap16(s_.golferY + 16);
        break;
      case 14:
        s_.catchX = Wrap16(s_.golferX + 86);
        s_.catchY = Wrap16(s_.golferY + 36);
        break;
      default:
        break;
    }
  }

  if (s_.catchState == 3) {
    s_.catchState = 0;
    s_.catchX = -200;
  }
  if (s_.catchState == 2) {
    s_.catchX = Wrap16(s_.catchX - 30);
    s_.catchY = Wrap16(s_.catchY + 5);
    if (s_.catchX <= s_.golferX) {
      s_.catchState = 3;
      s_.catchFrame = 6;
      PlaySound("SPLASH2");
    }
  }

  // The ball is out: back to his bag to play it.
  if (s_.golferFrame == 13 && s_.catchFrame == 0) {
    s_.catchX = -200;
    s_.golferX = Wrap16(s_.golferX + 102);
    s_.golferY = Wrap16(s_.golferY - 12);
    s_.golferAction = actionAddress;
    SetRange(0, 14);
    host_.SetGolferSheet(5);
    s_.ballX = Wrap16(s_.golferX + 32);
    s_.ballY = Wrap16(s_.golferY + 89);
    s_.ballFrame = 0;
    s_.ballGroundColor = 0;
    s_.fishState = 0;
  }
}

}  // namespace lw
