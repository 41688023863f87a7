#include "platform/gfx/device_context.h"

#include "platform/gfx/trace.h"

namespace lw::gfx {

ColorRef SetBkColor(DeviceContext& dc, ColorRef c) {
  const ColorRef old = dc.bkColor_;
  dc.bkColor_ = c;
  return old;
}

ColorRef SetTextColor(DeviceContext& dc, ColorRef c) {
  const ColorRef old = dc.textColor_;
  dc.textColor_ = c;
  return old;
}

const Palette* DefaultPalette() {
  static const Palette stock(std::vector<PaletteEntry>(20));
  return &stock;
}

const Palette* SelectPalette(DeviceContext& dc, const Palette* palette, bool forceBackground) {
  TraceCall(forceBackground ? "SelectPalette(background)" : "SelectPalette(foreground)");
  if (!palette) return nullptr;
  const Palette* old = dc.palette_ ? dc.palette_ : DefaultPalette();
  dc.palette_ = palette;
  return old;
}

int RealizePalette(DeviceContext& dc) {
  TraceCall("RealizePalette");
  ++dc.realizations_;
  const Palette* p = dc.palette_ ? dc.palette_ : DefaultPalette();
  return static_cast<int>(p->Entries().size());
}

}  // namespace lw::gfx
