#include "driver.h"

#include "bitmap_resources.h"
#include "platform/io/dospath.h"

namespace lw::sim {
namespace {

std::string CueDir(const Options& o) { return o.dataDir.empty() ? ProgramDataDir().string() : o.dataDir; }

}  // namespace

Driver::Driver(const Options& options) : options_(options), cues_(CueDir(options), HeaderCueOrder()) {
  static const bool registered = (res::RegisterBitmaps(), true);
  (void)registered;
  settings_.soundFlag = options.sound;
  settings_.changeMinutes = options.changeMinutes;
  RunOptions run;
  run.compose = options.compose;
  run.readTips = false;
  run_ = std::make_unique<SaverRun>(static_cast<SaverShell&>(*this), rng_, run);
  run_->TraceTo(nullptr, cues_.HeaderTicks());
}

Driver::~Driver() = default;

void Driver::Activate() { run_->Activate(settings_, options_.seed); }

bool Driver::Step() {
  error_.clear();
  if (cues_.NotifyBefore(run_->TickNumber() + 1)) run_->Notify();
  run_->Tick();
  return error_.empty();
}

}  // namespace lw::sim
