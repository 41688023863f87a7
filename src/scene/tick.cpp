// The frame tick: every actor moves one step, the scene is drawn and shown,
// and the clock is asked about the tip.
#include "scene/numbers.h"
#include "scene/scene.h"

namespace lw {

void Scene::tmrTickTimer() {
  // The golfer has walked off the bottom edge with his bag on the course,
  // or after holing his ball.
  if (s_.bagX > 0 && s_.bagY < 480 && s_.golferY > 480) s_.sceneActive = 0;
  if (s_.golferY > 480 && s_.sceneActive == 2) s_.sceneActive = 0;

  host_.RestoreBackground();

  if (s_.sceneActive == 0) {
    host_.IrisClose();
    s_.findKind = 0;  // the closing iris leaves no find behind
    ResetScene();
    host_.IrisOpen();
    host_.SetGolferSheet(1);
  }

  // The periscope may start in any tick.
  if (Random(10000) < 2 && s_.periscopeActive == 0) {
    s_.periscopeActive = 1;
    s_.periscopeFrame = 0;
  }
  if (s_.periscopeActive == 1 && s_.golferAction != actionPipes) PeriscopeStep();
  if (s_.gatorState != 0) GatorStep();
  if (s_.flagMoving != 0) FlagStep();

  // Each test sees the state the handlers before it left, so a change can
  // run a later handler in the same tick.
  if (s_.golferAction == actionFish) StepFish();
  if (s_.golferAction == actionPickUpBag) StepPickUpBag();
  if (s_.golferAction == actionTakeItem) StepTakeItem();
  if (s_.golferAction == actionShot && s_.ballSpeed == 0.0f && (s_.gatorState == 0 || s_.gatorState == 4))
    ShotStep();
  if (s_.golferAction == actionSight) StepSight();
  if (s_.golferAction == actionPipes) {
    StepPipes();
  } else if (s_.nessieX > -200) {
    s_.nessieX = Wrap16(s_.nessieX - 4);  // the sea monster swims off
  }
  if (s_.golferAction == actionAddress) StepAddress();
  if (s_.golferAction == actionDropBag) StepDropBag();
  if (s_.golferAction == actionWalk) StepWalk();
  if (s_.golferAction == actionDance) StepDance();
  if (s_.golferAction == actionStomp) StepStomp();

  ChooseWalkDirection();
  if (s_.findKind != 0) FindStep();
  if (s_.ballSpeed > 0.0f) BallFlightStep();
  if (s_.gopherState != 0) GopherStep();
  if (s_.sballVisible == 1) ScreenBallStep();

  host_.DrawScene();
  s_.divotX = -200;  // a divot shows for one tick
  host_.ShowScene();

  if (host_.TipChangeDue()) DrawTip();
}

}  // namespace lw
