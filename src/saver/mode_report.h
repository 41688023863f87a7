// Lets a test see which mode a real process chose without a display: with
// LINKWISE_REPORT_MODE=1 in its environment the program names the mode on
// standard error ("saver", "dialog" or "hack"; on Windows also "preview
// HWND" and the dialog's owner) and ends there, before any window exists
// and before a hack looks for its window.
#pragma once

namespace lw {

// True when the variable asks for the report; the program then ends with 0.
bool ReportMode(const char* mode);

}  // namespace lw
