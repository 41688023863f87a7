#include "driver.h"

#include <exception>

#include "platform/dospath.h"

namespace lw::sim {

std::vector<std::string> HeaderCueOrder() {
  return {"PIPE", "KABOOM", "SWISH", "SPLASH2", "PLOP", "SUB", "BONK", "GLASS"};
}

Driver::Driver(const Options& options) : options_(options) {
  const std::string dir = options.dataDir.empty() ? ProgramDataDir().string() : options.dataDir;
  host_ = std::make_unique<SimHost>(CueClock(dir, HeaderCueOrder()), options.changeMinutes, options.compose);
  scene_ = std::make_unique<Scene>(*host_);
  host_->SetScene(&scene_->State());
  scene_->soundFlag = options.sound;
}

void Driver::Activate() {
  host_->Generator().SetSeed(options_.seed);
  firstTip_ = scene_->DrawTip();
  host_->LoadBackground();
  scene_->Activate();
  host_->CreateSprites();
  host_->BeginTick(0);
  activationRng_ = host_->Generator().Seed();
  tick_ = 0;
  threw_ = false;
}

bool Driver::Step() {
  ++tick_;
  host_->BeginTick(tick_);
  threw_ = false;
  error_.clear();
  try {
    if (host_->NotifyDue(tick_)) {
      host_->Events().push_back("{\"notify\":1}");
      scene_->MediaPlayer1Notify();
    }
    scene_->tmrTickTimer();
  } catch (const std::exception& e) {
    threw_ = true;
    error_ = e.what();
  }
  return !threw_;
}

HeaderInfo Driver::Header() const {
  HeaderInfo h;
  h.seed = options_.seed;
  h.sound = options_.sound;
  h.changeMinutes = options_.changeMinutes;
  h.tip = firstTip_;
  for (const std::string& cue : host_->Cues().Names()) h.cueTicks.emplace_back(cue, host_->Cues().Ticks(cue));
  h.rng = activationRng_;
  return h;
}

std::string Driver::CurrentTickLine() const {
  TickInfo t;
  t.n = tick_;
  t.events = &host_->Events();
  t.state = &scene_->State();
  t.golferSheet = host_->GolferSheet();
  t.findSheet = host_->FindSheet();
  t.draw = (tick_ > 0 && !threw_ && host_->DrewThisTick()) ? &host_->Drawn() : nullptr;
  t.rng = host_->Generator().Seed();
  return TickLine(t);
}

}  // namespace lw::sim
