// The saver's run, the same under every shell: the activation's steps in
// their order, the frame tick, the end of a cue, the tip clock and the iris
// pacing, and the JSON-lines trace of what each tick did. The shell shows
// the pixels, plays the cues, shows the tip and tells the time.
#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime.h"
#include "saver/saver_shell.h"
#include "saver/settings.h"
#include "saver/stage_host.h"
#include "saver/trace.h"
#include "scene/scene.h"
#include "scene/tip_clock.h"

namespace lw {

struct RunOptions {
  bool compose = true;   // draw pixels (the scene driver's plain traces need only the draw list)
  bool readTips = true;  // read the tip library and show each tip
};

class SaverRun : private StageHost::Owner {
public:
  // rng is the generator the scene draws from; the bitmap resources must be there.
  SaverRun(SaverShell& shell, RandomSource& rng, RunOptions options = {});
  ~SaverRun() override;
  SaverRun(const SaverRun&) = delete;
  SaverRun& operator=(const SaverRun&) = delete;

  // Every step of the window's activation, in order: maximize, hide the
  // cursor, the title screen, the course and its layout, then the seed (the
  // clock's when none is given), the first tip, the clean background, a
  // fresh scene at badness 50 and the fifteen sprites. A first tip that
  // cannot be read goes to the shell's ReportError, its panel is left empty
  // and the steps after it still run; any other error is reported and ends
  // the activation where it arose.
  void Activate(const Settings& settings, std::optional<uint32_t> seed = std::nullopt);

  // The frame tick and the end of a cue; both do nothing without sprites.
  // An error ends the handler where it arose, goes into the trace as an
  // event of the tick and then to the shell's ReportError.
  void Tick();
  void Notify();
  // In declaration order; later ticks and notifications do nothing.
  void ReleaseSprites();
  bool SpritesAlive() const { return spritesAlive_; }

  Scene& GetScene() { return scene_; }
  const Scene& GetScene() const { return scene_; }
  Stage& GetStage() { return host_.GetStage(); }
  const StageHost& Host() const { return host_; }
  // The tick running or run last: 1, 2, ...; 0 right after the activation.
  int64_t TickNumber() const { return tick_; }

  // Writes the trace to `out` from the next activation on: a header with
  // these cue lengths in ticks, the state after the activation, then one
  // line at the end of every tick. A notification is recorded in the tick
  // it came before.
  void TraceTo(std::ostream* out, std::vector<std::pair<std::string, int64_t>> cueTicks);
  HeaderInfo Header() const;
  std::string CurrentTickLine() const;

private:
  int32_t Random(int32_t n) override { return rng_.Random(n); }
  void PlayCue(std::string_view name) override { shell_.PlayCue(name); }
  bool TipChangeDue() override;
  void LoadTip(int16_t tip) override;
  void PictureChanged(bool irisStep) override;
  void StopTimer() override { shell_.StopTimer(); }
  void StartTimer() override { shell_.StartTimer(); }

  void ActivationSteps(const Settings& settings, std::optional<uint32_t> seed);
  void DrawFirstTip();
  // The error's text into the events (the current tick's by default), then
  // to the shell.
  void Report(std::exception_ptr error, std::vector<std::string>* events = nullptr);
  void EndOfTick();
  // The events of the tick that ended stay readable until the next
  // notification or tick begins.
  void BeginEvents();

  SaverShell& shell_;
  RandomSource& rng_;
  RunOptions options_;
  StageHost host_;
  Scene scene_;
  Settings settings_;
  TipClock tipClock_{kDefaultChangeMinutes};
  bool spritesAlive_ = false;
  int64_t tick_ = 0;
  bool threw_ = false;
  bool tickEnded_ = false;
  std::vector<std::string> activationEvents_;  // errors of the activation, for tick 0

  // The trace.
  std::ostream* trace_ = nullptr;
  std::vector<std::pair<std::string, int64_t>> cueTicks_;
  uint32_t seed_ = 0;
  int16_t firstTip_ = 0;
  int16_t tipAsked_ = 0;  // the tip LoadTip was called for last
  bool titleRead_ = false;  // that call has handed its title over
  uint32_t activationRng_ = 0;
};

}  // namespace lw
