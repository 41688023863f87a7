// The display the program runs on. This platform's displays are true colour
// without a palette; a test can inject one that has a system palette.
#pragma once
#include <memory>
#include <vector>

#include "platform/gfx/device_context.h"
#include "platform/gfx/palette.h"

namespace lw::gfx {

using WindowHandle = const void*;  // null is the screen

class Display {
public:
  virtual ~Display() = default;
  // GetDeviceCaps(SIZEPALETTE): entries of the system palette, 0 without one.
  virtual int SizePalette() const { return 0; }
  virtual PaletteEntry SystemPaletteEntry(int index) const { return {}; }
  // The window that has the input focus; null when none has.
  virtual WindowHandle FocusWindow() const { return nullptr; }
};

// The display in use; SetDisplay(nullptr) restores the true-colour default.
Display& CurrentDisplay();
void SetDisplay(Display* display);

constexpr int SIZEPALETTE = 104;
int GetDeviceCaps(const DeviceContext& dc, int index);

// Copies system palette entries start .. start+count-1 (those that exist) into
// out; returns how many were copied.
int GetSystemPaletteEntries(const DeviceContext& dc, int start, int count, PaletteEntry* out);

WindowHandle GetFocus();
// A context of a window or of the whole screen (window = null). Every context
// taken must be given back with ReleaseDC.
std::unique_ptr<DeviceContext> GetDC(WindowHandle window);
int ReleaseDC(WindowHandle window, std::unique_ptr<DeviceContext> dc);
// Contexts taken and not yet released.
int OpenDeviceContexts();

}  // namespace lw::gfx
