#include "platform/gfx/keyed_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"

namespace lw::gfx {
namespace {

// A keyed sheet of w x h: a transparent frame around opaque pixels of
// `colours` different values (and a transparent hole, of another transparent
// value when `oddHole`), so rows have margins.
Surface Sheet(int w, int h, int colours, bool oddHole = false) {
  Surface s(w, h);
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool clear = x == 0 || y == 0 || x >= w - 2 || (x == w / 2 && y == h / 2);
      s.Set(x, y, clear ? kKeyedTransparent : 0x010203u * static_cast<uint32_t>(n++ % colours) + 1);
    }
  if (oddHole) s.Set(w / 2, h / 2, kKeyedTransparent | 0x123456u);
  return s;
}

// Kept as its opaque runs, a byte a pixel, when it can be, and drawn exactly
// as its keyed pixels are, wherever the draw is clipped.
TEST(KeyedSheetTest, DrawsAsItsKeyedPixelsDraw) {
  struct Case {
    const char* name;
    int colours;
    bool indexed;
    bool oddHole = false;
  } cases[] = {{"few colours", 7, true},
               {"exactly 255 opaque colours", 255, true},
               {"256 opaque colours", 256, false},
               {"many colours", 600, false},
               {"two transparent values", 7, false, true}};
  struct Place {
    int x, y, w, h, sx, sy;
  } places[] = {{3, 2, 40, 30, 0, 0},   {-5, -4, 40, 30, 0, 0}, {30, 20, 40, 30, 0, 0}, {0, 0, 40, 10, 0, 10},
                {0, 0, 40, 30, 0, -3},  {2, 2, 20, 12, 7, 5},   {-50, 0, 40, 30, 0, 0}, {0, 0, 0, 30, 0, 0}};
  for (const Case& c : cases) {
    const Surface keyed = Sheet(40, 30, c.colours, c.oddHole);
    const KeyedSheet sheet(keyed);
    EXPECT_EQ(sheet.Indexed(), c.indexed) << c.name;
    EXPECT_EQ(sheet.Keyed(), keyed) << c.name;
    EXPECT_EQ(sheet.At(5, 7), keyed.At(5, 7)) << c.name;
    EXPECT_EQ(sheet.At(0, 7), keyed.At(0, 7)) << c.name;
    EXPECT_EQ(sheet.At(20, 15), keyed.At(20, 15)) << c.name << ": the hole";
    if (c.indexed) {
      EXPECT_LT(sheet.Bytes(), keyed.PixelCount() * sizeof(uint32_t)) << c.name;
    }
    const std::vector<RowSpan> spans = OpaqueSpans(keyed);
    for (const Place& p : places) {
      Bitmap a(50, 35), b(50, 35);
      for (std::size_t i = 0; i < a.Pixels().PixelCount(); ++i)
        a.Pixels().Pixels()[i] = b.Pixels().Pixels()[i] = 0x0F0F0Fu * static_cast<uint32_t>(i % 5 + 1);
      EXPECT_TRUE(KeyedPaintBlt(a.GetCanvas().Handle(), p.x, p.y, p.w, p.h, keyed, p.sx, p.sy, spans));
      EXPECT_TRUE(sheet.Paint(b.GetCanvas().Handle(), p.x, p.y, p.w, p.h, p.sx, p.sy));
      EXPECT_EQ(a.Pixels(), b.Pixels()) << c.name << " at " << p.x << "," << p.y << " from " << p.sx << "," << p.sy;
    }
  }
}

// A picture keyed as it is indexed gives the sheet of its keyed pixels:
// the key colour transparent, every other pixel's top byte cleared.
TEST(KeyedSheetTest, KeysAPictureAsItIndexesIt) {
  for (int colours : {7, 600}) {
    constexpr uint32_t kKey = 0xFF00FFu;
    Surface picture = Sheet(40, 30, colours), keyed = picture;
    for (std::size_t i = 0; i < picture.PixelCount(); ++i) {
      uint32_t& p = picture.Pixels()[i];
      const bool clear = p == kKeyedTransparent;
      p = clear ? kKey : (p & 0x00FFFFFFu) | (i % 3 == 0 ? 0xAB000000u : 0u);
      keyed.Pixels()[i] = clear ? kKeyedTransparent : p & 0x00FFFFFFu;
    }
    const KeyedSheet sheet(picture, kKey);
    EXPECT_EQ(sheet.Keyed(), keyed) << colours << " colours";
    EXPECT_EQ(sheet.Indexed(), colours < 256) << colours << " colours";
  }
}

TEST(KeyedSheetTest, RefusesAMonochromeDestination) {
  const KeyedSheet sheet(Sheet(4, 4, 3));
  Bitmap mono(4, 4, true);
  EXPECT_FALSE(sheet.Paint(mono.GetCanvas().Handle(), 0, 0, 4, 4, 0, 0));
}

}  // namespace
}  // namespace lw::gfx
