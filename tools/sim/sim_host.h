// The scene's host without a window or a sound device: the old generator,
// the real course picture and sprites, simulated cue timing and a simulated
// clock, and a log of what each tick did.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cue_clock.h"
#include "platform/runtime.h"
#include "scene/draw_list.h"
#include "scene/host.h"
#include "scene/scene_state.h"
#include "scene/tip_clock.h"
#include "sprite/stage.h"

namespace lw::sim {

class SimHost : public SceneHost {
public:
  // compose: draw every frame into the work image (needed only for pictures);
  // without it each tick still builds the draw list.
  SimHost(CueClock cues, int16_t changeMinutes, bool compose);

  // The window's activation: the course copied into the background, and
  // later the fifteen sprites.
  void LoadBackground();
  void CreateSprites();
  void SetScene(SceneState* scene) { scene_ = scene; }
  RandomSource& Generator() { return rng_; }
  const Stage& GetStage() const { return stage_; }
  const CueClock& Cues() const { return cues_; }

  // The tick about to run, 1 .. T; the clock reads tick × 100 ms at its end.
  void BeginTick(int64_t tick);
  // What the tick logged, as JSON objects, and what it drew.
  std::vector<std::string>& Events() { return events_; }
  const DrawList& Drawn() const { return drawn_; }
  bool DrewThisTick() const { return drewThisTick_; }
  int16_t GolferSheet() const { return golferSheet_; }
  int16_t FindSheet() const { return findSheet_; }
  // True once, between ticks, when the cue playing ends before `tick`.
  bool NotifyDue(int64_t tick) { return cues_.NotifyBefore(tick); }

  int32_t Random(int32_t n) override { return rng_.Random(n); }
  void PlayCue(std::string_view name) override;
  void SetGolferSheet(int16_t sheet) override;
  void SetFindSheet(int16_t kind) override;
  uint32_t BackgroundPixel(int x, int y) override;
  void RestoreBackground() override;
  void DrawScene() override;
  void ShowScene() override;
  void IrisClose() override;
  void IrisOpen() override;
  bool TipChangeDue() override;
  void LoadTip(int16_t tip) override;

private:
  CueClock cues_;
  TipClock tipClock_;
  bool compose_;
  RandomSource rng_;
  Stage stage_;
  SceneState* scene_ = nullptr;
  int64_t tick_ = 0;
  std::vector<std::string> events_;
  DrawList drawn_;
  bool drewThisTick_ = false;
  int16_t golferSheet_ = 0;
  int16_t findSheet_ = 0;
};

}  // namespace lw::sim
