#include "platform/gfx/display.h"

#include "platform/gfx/trace.h"

namespace lw::gfx {
namespace {
Display g_default;
Display* g_display = &g_default;
int g_open = 0;
}  // namespace

Display& CurrentDisplay() { return *g_display; }
void SetDisplay(Display* display) { g_display = display ? display : &g_default; }

int GetDeviceCaps(const DeviceContext&, int index) {
  return index == SIZEPALETTE ? g_display->SizePalette() : 0;
}

int GetSystemPaletteEntries(const DeviceContext&, int start, int count, PaletteEntry* out) {
  const int size = g_display->SizePalette();
  int n = 0;
  for (int i = start; i < start + count && i >= 0 && i < size; ++i) out[n++] = g_display->SystemPaletteEntry(i);
  return n;
}

WindowHandle GetFocus() { return g_display->FocusWindow(); }

std::unique_ptr<DeviceContext> GetDC(WindowHandle window) {
  TraceCall(window ? "GetDC(window)" : "GetDC(screen)");
  ++g_open;
  return std::make_unique<DeviceContext>();
}

int ReleaseDC(WindowHandle window, std::unique_ptr<DeviceContext> dc) {
  TraceCall(window ? "ReleaseDC(window)" : "ReleaseDC(screen)");
  if (!dc) return 0;
  --g_open;
  return 1;
}

int OpenDeviceContexts() { return g_open; }

}  // namespace lw::gfx
