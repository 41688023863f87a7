// Block transfers between device contexts with the three raster operations
// the program uses, and the colour/monochrome conversion rules:
//   colour -> monochrome: pixels equal to the source's background colour
//                         become white (1), all others black (0);
//   monochrome -> colour: white becomes the destination's background colour,
//                         black its text colour.
// Both rectangles are clipped to their surfaces: only what lies inside both is
// drawn, and a transfer wholly outside draws nothing. None of this fails.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gfx/device_context.h"

namespace lw::gfx {

constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCAND = 0x008800C6;
constexpr uint32_t SRCPAINT = 0x00EE0086;

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

// Returns false for an unknown raster operation or a context without a surface.
bool BitBlt(DeviceContext& dst, int x, int y, int width, int height, const DeviceContext& src, int srcX, int srcY,
            uint32_t rop);
// A sprite's mask ANDed on and then its picture ORed on, from one keyed
// surface that holds both: the picture's colour in the low 24 bits and
// 0xFF in the top byte where the mask is white (the picture is black there).
// Each destination pixel becomes (pixel AND mask) OR picture, as the two
// transfers would leave it, with the sprite read once.
// `spans`, when given, holds for each keyed row the columns [begin, end)
// outside which the row is wholly transparent, so those columns are skipped.
constexpr uint32_t kKeyedTransparent = 0xFF000000u;
struct RowSpan {
  int begin = 0, end = 0;
};
bool KeyedPaintBlt(DeviceContext& dst, int x, int y, int width, int height, const Surface& keyed, int srcX, int srcY,
                   std::span<const RowSpan> spans = {});
// The spans of a keyed surface.
std::vector<RowSpan> OpaqueSpans(const Surface& keyed);
// Stretching is never needed: unequal sizes (or negative ones, which would
// mirror) are refused with false and nothing drawn.
bool StretchBlt(DeviceContext& dst, int x, int y, int width, int height, const DeviceContext& src, int srcX, int srcY,
                int srcWidth, int srcHeight, uint32_t rop);

}  // namespace lw::gfx
