#include "saver/saver_run.h"

#include <cstdio>

#include "platform/io/tip_library.h"
#include "saver/timing.h"

namespace lw {

void SaverShell::ReportError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "linkwise: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "linkwise: unknown error\n");
  }
}

SaverRun::SaverRun(SaverShell& shell, RandomSource& rng, RunOptions options)
    : shell_(shell), rng_(rng), options_(options), host_(*this, options.compose), scene_(host_) {
  host_.SetState(scene_.State());
}

SaverRun::~SaverRun() = default;

void SaverRun::Activate(const Settings& settings, std::optional<uint32_t> seed) {
  settings_ = settings;
  shell_.Maximize();
  shell_.HideCursor();
  if (!shell_.ShowTitleScreen(kTitleSeconds)) return;  // ended during the title
  shell_.ShowCourse();
  shell_.LayOut();

  if (seed) {
    rng_.SetSeed(*seed);
  } else {
    rng_.Randomize();
  }
  seed_ = rng_.Seed();
  tipClock_ = TipClock(settings_.changeMinutes);
  tipClock_.Start(shell_.NowMs());
  DrawFirstTip();

  host_.CopyBackground();
  scene_.soundFlag = settings_.soundFlag;
  scene_.Activate();  // badness 50, then a fresh scene
  host_.CreateSprites();
  spritesAlive_ = true;

  tick_ = 0;
  threw_ = false;
  activationRng_ = rng_.Seed();
  host_.Events().clear();
  tickEnded_ = false;
  host_.BeginTick();
  if (trace_) {
    *trace_ << HeaderLine(Header()) << '\n' << CurrentTickLine() << '\n';
    trace_->flush();
  }
}

void SaverRun::DrawFirstTip() {
  try {
    firstTip_ = scene_.DrawTip();
  } catch (...) {
    // A saver that stands still for good is worse than one without a tip:
    // the course is copied, the scene reset and the sprites made all the same.
    firstTip_ = tipAsked_;
    shell_.ShowTipTitle({});
    shell_.ShowTipText({});
    shell_.ReportError(std::current_exception());
  }
}

void SaverRun::Tick() {
  if (!spritesAlive_) return;
  ++tick_;
  BeginEvents();
  host_.BeginTick();
  threw_ = false;
  try {
    scene_.tmrTickTimer();
  } catch (...) {
    threw_ = true;
    EndOfTick();
    throw;
  }
  EndOfTick();
}

void SaverRun::EndOfTick() {
  if (trace_) *trace_ << CurrentTickLine() << '\n';
  tickEnded_ = true;
}

void SaverRun::BeginEvents() {
  if (tickEnded_) host_.Events().clear();
  tickEnded_ = false;
}

void SaverRun::Notify() {
  if (!spritesAlive_) return;
  BeginEvents();
  host_.Events().push_back("{\"notify\":1}");
  scene_.MediaPlayer1Notify();
}

void SaverRun::ReleaseSprites() {
  spritesAlive_ = false;
  host_.ReleaseSprites();
  if (trace_) trace_->flush();
}

bool SaverRun::TipChangeDue() { return tipClock_.Due(shell_.NowMs()); }

void SaverRun::LoadTip(int16_t tip) {
  tipAsked_ = tip;
  if (!options_.readTips) return;
  lw::LoadTip(
      settings_.tipPath, tip, [this](const std::vector<std::string>& lines) { shell_.ShowTipTitle(lines); },
      [this](const std::string& text) { shell_.ShowTipText(text); });
}

void SaverRun::PictureChanged(bool irisStep) {
  shell_.ShowPicture(host_.GetStage().imgGolfGreen, irisStep, host_.Changed());
  // No event loop runs here: no tick and no input watch during a wipe.
  if (irisStep) shell_.Sleep(kIrisStepTime);
}

void SaverRun::TraceTo(std::ostream* out, std::vector<std::pair<std::string, int64_t>> cueTicks) {
  trace_ = out;
  cueTicks_ = std::move(cueTicks);
}

HeaderInfo SaverRun::Header() const {
  HeaderInfo h;
  h.seed = seed_;
  h.sound = settings_.soundFlag;
  h.changeMinutes = settings_.changeMinutes;
  h.tip = firstTip_;
  h.cueTicks = cueTicks_;
  h.rng = activationRng_;
  return h;
}

std::string SaverRun::CurrentTickLine() const {
  TickInfo t;
  t.n = tick_;
  t.events = &host_.Events();
  t.state = &scene_.State();
  t.golferSheet = host_.GolferSheet();
  t.findSheet = host_.FindSheet();
  t.draw = (tick_ > 0 && !threw_ && host_.DrewThisTick()) ? &host_.Drawn() : nullptr;
  t.rng = rng_.Seed();
  return TickLine(t);
}

}  // namespace lw
