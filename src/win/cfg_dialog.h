// The settings dialog from the resource script: minutes between tips, how
// badly the golfer plays (its value shown) and the sound box, with the ranges
// and rules of saver/settings_file.h. OK (also Enter) writes the three keys and closes, Cancel (also
// Escape) closes, Test runs the saver in this process with the values read
// at start and comes back.
#pragma once
#include "win/win32.h"

#include "saver/settings.h"

namespace lw::win {

// The program-wide values: OK changes them as it writes them.
void RunSettingsDialog(HWND owner, Settings& settings);

}  // namespace lw::win
