// The program block: single instance, settings, run mode, the two windows,
// the event loop.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace lw {

class TCfgFrm;
class TScrnFrm;

// Both windows, created in the order the mode needs; the first is the main window.
struct Windows {
  std::unique_ptr<TScrnFrm> scrn;
  std::unique_ptr<TCfgFrm> cfg;
  Windows() = default;
  Windows(Windows&&) = default;
  ~Windows();
};
Windows CreateWindows(bool saverMode);

// Shows the main window: the saver full screen, or the dialog.
void ShowMainWindow(bool saverMode);

// The whole program; always 0.
int RunProgram(int argc, char** argv);

}  // namespace lw
