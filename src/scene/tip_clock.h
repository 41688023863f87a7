// When the next tip is due: every changeMinutes minutes of running time,
// counted from the start or from the last change. The caller supplies the
// time in milliseconds from a monotonic clock (the window: the steady clock;
// the scene driver: 100 ms a tick), so wall-clock jumps never matter.
#pragma once
#include <algorithm>
#include <cstdint>

namespace lw {

class TipClock {
public:
  // A setting below 1 counts as 1.
  explicit TipClock(int16_t changeMinutes)
      : intervalMs_(int64_t{std::max<int16_t>(changeMinutes, 1)} * 60000) {}

  void Start(int64_t nowMs) { lastMs_ = nowMs; }
  // True when a new tip is due at nowMs; the next one is then due an
  // interval later.
  bool Due(int64_t nowMs) {
    if (nowMs - lastMs_ < intervalMs_) return false;
    lastMs_ = nowMs;
    return true;
  }

private:
  int64_t intervalMs_;
  int64_t lastMs_ = 0;
};

}  // namespace lw
