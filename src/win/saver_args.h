// The screen-saver command line as Windows hands it over: /s runs the
// saver, /c the settings dialog (owned by the window given as /c:HWND),
// /p HWND or /p:HWND the preview inside that window; no argument is the
// dialog. Letter case does not matter, and "-" works as "/".
#pragma once
#include <cstdint>
#include <string_view>

namespace lw::win {

enum class RunMode { Saver, Dialog, Preview };

struct SaverArgs {
  RunMode mode = RunMode::Dialog;
  uintptr_t window = 0;  // the dialog's owner or the preview's parent; 0 for none
};

// `args` is the command line after the program's name.
SaverArgs ParseSaverArgs(std::wstring_view args);

}  // namespace lw::win
