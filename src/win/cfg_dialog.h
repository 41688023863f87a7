// The settings dialog from the resource script: minutes between tips (1 to
// 60), how badly the golfer plays (0 to 100, its value shown) and the sound
// box. OK (also Enter) writes the three keys and closes, Cancel (also
// Escape) closes, Test runs the saver in this process with the values read
// at start and comes back.
#pragma once
#include "win/win32.h"

#include "saver/settings.h"

namespace lw::win {

inline constexpr int kChgMinLow = 1, kChgMinHigh = 60;
inline constexpr int kBadnessLow = 0, kBadnessHigh = 100;

// The program-wide values: OK changes them as it writes them.
void RunSettingsDialog(HWND owner, Settings& settings);

}  // namespace lw::win
