/*
 * Wires a saver run to a simulated shell and advances it tick by tick. The constructor builds the
 * run with this object as its shell, Activate seeds it, and Step then delivers a due cue end
 * before the tick. Errors come back through the shell's callback into error_, which decides Step's
 * result.
 */
#include "driver.h"

#include "bitmap_resources.h"
#include "platform/io/dospath.h"

namespace lw::sim {
namespace {

std::string CueDir(const Options& o) { return o.dataDir.empty() ? ProgramDataDir().string() : o.dataDir; }

// An output that never opens; the simulated clock does the cues' ends.
class AbsentDevice : public CueDevice {
public:
  explicit AbsentDevice(std::string why) : why_(std::move(why)) {}
  int64_t NowMs() override { return 0; }
  void WakeAfter(int64_t) override {}
  void CancelWake() override {}
  // Loading succeeds so that the failure comes from OpenOutput, with the given reason.
  bool Load(std::vector<uint8_t>, std::string&) override { return true; }
  bool OpenOutput(std::string& why) override {
    why = why_;
    return false;
  }
  void CloseOutput() override {}
  bool Start(uint64_t) override { return false; }
  void Stop() override {}

private:
  std::string why_;
};

}  // namespace

Driver::Driver(const Options& options) : options_(options), cues_(CueDir(options), HeaderCueOrder()) {
  // A function-local static registers the bitmaps once per process, however many drivers are made.
  static const bool registered = (res::RegisterBitmaps(), true);
  (void)registered;
  settings_.soundFlag = options.sound;
  settings_.changeMinutes = options.changeMinutes;
  RunOptions run;
  run.compose = options.compose;
  run.readTips = false;
  run_ = std::make_unique<SaverRun>(static_cast<SaverShell&>(*this), rng_, run);
  run_->TraceTo(nullptr, cues_.HeaderTicks());
  if (options.noSoundDevice) {
    absent_ = std::make_unique<AbsentDevice>(*options.noSoundDevice);
    rules_ = std::make_unique<CueRules>(*absent_, CueDir(options) + "/");
  }
}

Driver::~Driver() = default;

void Driver::Activate() { run_->Activate(settings_, options_.seed); }

bool Driver::Step() {
  // Cleared first, so the result speaks for this step alone.
  error_.clear();
  if (cues_.NotifyBefore(run_->TickNumber() + 1)) run_->Notify();
  run_->Tick();
  return error_.empty();
}

}  // namespace lw::sim
