// Colour values. Surfaces store 0x00RRGGBB; the old colour references the
// scene and the sprites speak are 0x00BBGGRR, or 0x02BBGGRR relative to a palette.
#pragma once
#include <cstdint>

namespace lw::gfx {

using ColorRef = uint32_t;
constexpr ColorRef kInvalidColor = 0xFFFFFFFFu;  // a point outside the picture

constexpr ColorRef Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) | (static_cast<ColorRef>(b) << 16);
}
constexpr ColorRef PaletteRgb(uint8_t r, uint8_t g, uint8_t b) { return 0x02000000u | Rgb(r, g, b); }

// A colour reference (any top byte) as a stored pixel, and back.
constexpr uint32_t ToPixel(ColorRef c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }
constexpr ColorRef ToColorRef(uint32_t pixel) {
  return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}

// Monochrome pixels are stored as all-zero or all-one colour words, so the
// raster operations work on them exactly as on colour pixels.
constexpr uint32_t kMonoBlack = 0x00000000u;
constexpr uint32_t kMonoWhite = 0x00FFFFFFu;

}  // namespace lw::gfx
