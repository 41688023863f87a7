// The saver's rhythm, the same in every shell.
#pragma once
#include <chrono>

namespace lw {

// The frame timer: one tick every 100 ms.
inline constexpr std::chrono::milliseconds kTickInterval{100};
// The title screen is asked for 6 seconds; the wait counts one more, as the
// old seconds-field comparison did.
inline constexpr int kTitleSeconds = 6;
inline constexpr std::chrono::milliseconds TitleWaitFor(int seconds) { return std::chrono::seconds(seconds + 1); }
// How long each iris step stays on the screen: 81 steps take about 1.4 s.
inline constexpr std::chrono::milliseconds kIrisStepTime{16};

}  // namespace lw
