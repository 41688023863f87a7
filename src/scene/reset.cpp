// The start of every hole: the golfer below the bottom edge, a ball at a
// random spot, every other actor parked out of sight.
#include "scene/numbers.h"
#include "scene/scene.h"

namespace lw {

void Scene::ResetScene() {
  s_.sceneActive = -1;

  s_.golferX = 60;
  s_.golferY = 482;
  SetRange(4, 8);
  s_.walkSpeed = 6;
  s_.golferAction = actionWalk;
  s_.walkDirection = 2;
  s_.fishState = 0;

  s_.flagX = 220;
  s_.flagY = 270;
  s_.cupX = Wrap16(s_.flagX + 38);
  s_.cupY = Wrap16(s_.flagY + 89);

  // The x draw comes first.
  s_.walkTargetX = Wrap16(Random(480) + 80);
  s_.walkTargetY = Wrap16(Random(150) + 220);

  s_.nessieX = -200;
  s_.nessieY = 200;
  s_.nessieFrame = 0;
  s_.gatorX = -150;
  s_.gatorY = 300;
  s_.gatorFrame = 0;
  s_.gatorState = 0;
  s_.periscopeX = -100;
  s_.periscopeY = 230;
  s_.periscopeFrame = 0;
  s_.periscopeActive = 0;
  s_.stuffX = -200;
  s_.stuffY = -200;
  s_.stuffFrame = 0;
  s_.bagX = -200;
  s_.bagY = -200;
  s_.gopherX = -200;
  s_.gopherY = Wrap16(s_.flagY + 45);
  s_.gopherFrame = 0;
  s_.gopherState = 0;

  // The ball lies where the golfer's sprite must stand to address it.
  s_.ballX = Wrap16(s_.walkTargetX + 26);
  s_.ballY = Wrap16(s_.walkTargetY + 88);
  s_.ballSpeed = 0.0f;
  s_.ballVelX = 0.0f;
  s_.ballVelY = 0.0f;
  s_.ballGroundColor = 0;

  s_.catchX = -200;
  s_.catchY = 200;
  s_.catchFrame = 0;
  s_.catchState = 0;
  s_.findX = -300;
  s_.findY = -300;
  s_.findFrame = 0;
  s_.findKind = 0;
  s_.sandX = -300;
  s_.sandY = -300;
  s_.sandFrame = 0;
  s_.sandVisible = 0;
  s_.divotX = -200;
  s_.divotY = 300;
  s_.shatterX = -200;
  s_.shatterY = 300;
  s_.sballVisible = 0;
  s_.sballX = -200;
  s_.sballY = 300;
  s_.sballFrame = 0;
}

void Scene::Activate() {
  pudgettBadness = 50;
  ResetScene();
}

int16_t Scene::DrawTip() {
  const auto tip = static_cast<int16_t>(Random(kTipCount));
  host_.LoadTip(tip);
  return tip;
}

}  // namespace lw
