// The scene state: every actor's position, frame and episode stage.
// It lives for the whole run; the variables marked "kept" are zero at start
// and survive ResetScene.
#pragma once
#include <cstdint>

namespace lw {

// golferAction values.
enum : int16_t {
  actionWalk = 0,
  actionDropBag = 1,
  actionAddress = 2,
  actionShot = 3,
  actionTakeItem = 4,
  actionPickUpBag = 5,
  actionDance = 6,
  actionSight = 7,
  actionPipes = 8,
  actionStomp = 9,
  actionFish = 10,
  actionBone = 11,
};

struct SceneState {
  int16_t flagX = 0, flagY = 0;
  int16_t cupX = 0, cupY = 0;
  int16_t golferX = 0, golferY = 0;
  int16_t golferFrame = 0, golferLoopFirst = 0, golferLoopEnd = 0;
  int16_t golferAction = 0;
  int16_t walkTargetX = 0, walkTargetY = 0;
  int16_t walkDirection = 0, walkSpeed = 0;
  int16_t bagX = 0, bagY = 0;
  int16_t stuffX = 0, stuffY = 0, stuffFrame = 0;
  int16_t nessieX = 0, nessieY = 0, nessieFrame = 0;
  int16_t gatorX = 0, gatorY = 0, gatorFrame = 0, gatorState = 0;
  int16_t periscopeX = 0, periscopeY = 0, periscopeFrame = 0;
  uint8_t periscopeActive = 0;
  int16_t sandX = 0, sandY = 0, sandFrame = 0;
  int16_t divotX = 0, divotY = 0;
  int16_t divotFrame = 0;  // kept
  int16_t shatterX = 0, shatterY = 0;
  int16_t sballX = 0, sballY = 0, sballFrame = 0;
  uint8_t sballVisible = 0;
  float ballX = 0, ballY = 0;
  double shotAngle = 0;       // kept
  double shotAngleError = 0;  // kept
  uint8_t ballNearCup = 0;    // kept
  float ballVelX = 0, ballVelY = 0, ballSpeed = 0;
  float ballLift = 0;         // kept
  float ballBounce = 0;       // kept
  uint8_t ballErratic = 0;    // kept
  int16_t flagMoving = 0;     // kept
  int16_t flagStepX = 0;      // kept
  int16_t flagStepY = 0;      // kept
  int16_t ballFrame = 0;      // kept
  int16_t ballGroundColor = 0;
  int16_t shotIsDrive = 0;    // kept
  int16_t gopherX = 0, gopherY = 0, gopherFrame = 0, gopherState = 0;
  int16_t gopherTimer = 0;    // kept
  int16_t catchX = 0, catchY = 0, catchFrame = 0, catchState = 0;
  int16_t findX = 0, findY = 0, findFrame = 0, findKind = 0;
  int16_t findState = 0;        // kept
  int16_t findFrameHeight = 0;  // kept
  uint8_t sandVisible = 0;
  int16_t golferCountdown = 0;  // kept
  int16_t fishState = 0;
  int16_t sceneActive = 0;
};

}  // namespace lw
