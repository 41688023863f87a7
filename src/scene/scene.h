// The golf scene: its state, the frame tick and every step handler.
// Everything outside (random numbers, sheets, cues, pictures, tips) is
// reached through the host. An exception from the host ends the tick where
// it stands and leaves the tick.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/tips/tip_count.h"
#include "scene/host.h"
#include "scene/scene_state.h"

namespace lw {

class Scene {
public:
  explicit Scene(SceneHost& host) : host_(host) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  SceneState& State() { return s_; }
  const SceneState& State() const { return s_; }

  // The settings that live beside the scene state; ResetScene leaves them alone.
  int16_t pudgettBadness = 50;
  int16_t soundFlag = 1;

  // The scene's part of the window's activation: badness 50, then a fresh scene.
  void Activate();
  // Draws a tip number and has the host load it; returns the number.
  int16_t DrawTip();

  void ResetScene();
  // One frame of the scene (every 100 ms).
  void tmrTickTimer();
  // The end of a cue's playback.
  void MediaPlayer1Notify();

  // Walking.
  void StepWalk();
  void ChooseWalkDirection();
  // The golfer's action states.
  void StepDropBag();
  void StepTakeItem();
  void StepAddress();
  void ChoosePuttFrames();
  void StepPickUpBag();
  void StepDance();
  void StepSight();
  void StepStomp();
  // The interludes.
  void StepPipes();
  void StepFish();
  // The shot and the ball.
  void ShotStep();
  void BallFlightStep();
  // The side episodes.
  void PeriscopeStep();
  void GatorStep();
  void FlagStep();
  void FindStep();
  void GopherStep();
  void ScreenBallStep();

private:
  int32_t Random(int32_t n) { return host_.Random(n); }
  // A cue that plays only with sound on.
  void PlaySound(std::string_view cue) {
    if (soundFlag == 1) host_.PlayCue(cue);
  }
  // Sets the golfer's frame range f..e and shows frame f.
  void SetRange(int16_t first, int16_t end) {
    s_.golferFrame = first;
    s_.golferLoopFirst = first;
    s_.golferLoopEnd = end;
  }
  // The item in the golfer's hand follows his frame.
  void PlaceItem();
  // The golfer picks up his bag, frames 5 down to 0.
  void StartPickUpBag();
  void DigStep();
  void StrokeStep();
  void PuttStroke();
  void FullSwing();
  void Launch();
  void FindChina(int16_t loopFrom, int16_t loopTo);
  void FindOil();
  void FindBone();

  SceneState s_;
  SceneHost& host_;
};

}  // namespace lw
