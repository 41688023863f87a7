// Device contexts: the drawing state a raster operation reads (background and
// text colours, the selected palette) and the surface it draws on.
#pragma once
#include <cstdint>

#include "platform/gfx/color.h"
#include "platform/gfx/palette.h"
#include "platform/gfx/surface.h"

namespace lw::gfx {

// The stock palette every context starts with.
const Palette* DefaultPalette();

class DeviceContext {
public:
  // A context without a surface (a window's or the screen's) draws nothing.
  explicit DeviceContext(Surface* surface = nullptr) : surface_(surface) {}

  Surface* Target() const { return surface_; }

  ColorRef BkColor() const { return bkColor_; }
  ColorRef TextColor() const { return textColor_; }
  const Palette* SelectedPalette() const { return palette_ ? palette_ : DefaultPalette(); }
  int Realizations() const { return realizations_; }

private:
  friend ColorRef SetBkColor(DeviceContext&, ColorRef);
  friend ColorRef SetTextColor(DeviceContext&, ColorRef);
  friend const Palette* SelectPalette(DeviceContext&, const Palette*, bool);
  friend int RealizePalette(DeviceContext&);

  Surface* surface_;
  ColorRef bkColor_ = 0x00FFFFFF;  // white, as a fresh context has
  ColorRef textColor_ = 0;         // black
  const Palette* palette_ = nullptr;
  int realizations_ = 0;
};

// Each returns the previous colour.
ColorRef SetBkColor(DeviceContext& dc, ColorRef c);
ColorRef SetTextColor(DeviceContext& dc, ColorRef c);

// Selects `palette` and returns the one selected before; a null palette is
// refused (nothing changes, the result is null).
const Palette* SelectPalette(DeviceContext& dc, const Palette* palette, bool forceBackground);
// Maps the selected palette into the system palette; returns the entries mapped.
int RealizePalette(DeviceContext& dc);

}  // namespace lw::gfx
