// The screen-saver command line as Windows hands it over. A first parameter
// "/s" (letters a to z in any case, nothing else) runs the saver, whatever
// follows; "/p HWND" or "/p:HWND" is the preview inside that window; "/c" is
// the settings dialog modal to the foreground window, "/c:HWND" the dialog
// owned by HWND; anything else, nothing included, is the dialog on its own.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace lw::win {

enum class RunMode { Saver, Dialog, Preview };

struct SaverArgs {
  RunMode mode = RunMode::Dialog;
  uintptr_t window = 0;            // the dialog's owner or the preview's parent; 0 for none
  bool ownerIsForeground = false;  // "/c" without a window
};

// `args` is the command line after the program's name.
SaverArgs ParseSaverArgs(std::wstring_view args);

// What LINKWISE_REPORT_MODE prints for the mode: "saver", "preview HWND",
// "dialog", "dialog HWND" or "dialog foreground".
std::string DescribeMode(const SaverArgs& args);

}  // namespace lw::win
