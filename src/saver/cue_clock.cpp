#include "saver/cue_clock.h"

#include <algorithm>
#include <cmath>

#include "platform/io/wave_info.h"

namespace lw {

double CueLengthMs(const std::string& nativePath) { return WaveDurationMs(nativePath).value_or(kMissingCueMs); }

int64_t CueTicksFor(double ms) { return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(ms / 100.0))); }

std::vector<std::string> HeaderCueOrder() {
  return {"PIPE", "KABOOM", "SWISH", "SPLASH2", "PLOP", "SUB", "BONK", "GLASS"};
}

CueClock::CueClock(const std::string& dataDir, const std::vector<std::string>& cues)
    : CueClock([&dataDir](std::string_view cue) { return dataDir + "/" + std::string(cue) + ".wav"; }, cues) {}

CueClock::CueClock(const std::function<std::string(std::string_view cue)>& fileOf,
                   const std::vector<std::string>& cues)
    : names_(cues) {
  for (const std::string& cue : cues) {
    const std::string file = fileOf(cue);
    if (!WaveDurationMs(file)) missing_.push_back(cue);
    ticks_[cue] = CueTicksFor(CueLengthMs(file));
  }
}

int64_t CueClock::Ticks(std::string_view cue) const {
  auto it = ticks_.find(cue);
  return it != ticks_.end() ? it->second : CueTicksFor(kMissingCueMs);
}

std::vector<std::pair<std::string, int64_t>> CueClock::HeaderTicks() const {
  std::vector<std::pair<std::string, int64_t>> ticks;
  for (const std::string& cue : names_) ticks.emplace_back(cue, Ticks(cue));
  return ticks;
}

void CueClock::Started(std::string_view cue, int64_t tick) { due_ = tick + Ticks(cue); }

bool CueClock::NotifyBefore(int64_t tick) {
  if (!due_ || *due_ != tick) return false;
  due_.reset();
  return true;
}

}  // namespace lw
