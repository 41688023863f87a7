#include "platform/gfx/run_surface.h"

#include <gtest/gtest.h>

namespace lw::gfx {
namespace {

// w x h in runs of `length` pixels of `colours` different values, some runs
// crossing from one row to the next.
Surface Picture(int w, int h, int length, int colours) {
  Surface s(w, h);
  for (int i = 0; i < w * h; ++i) s.Pixels()[i] = 0x030507u * static_cast<uint32_t>(i / length % colours) + 0x100000u;
  return s;
}

// Kept as runs where they make it smaller, as pixels where they would not,
// and read back, whole or in part, as the picture it was made from.
TEST(RunSurfaceTest, ReadsBackAsThePicture) {
  struct Case {
    const char* name;
    int length, colours;
    bool runs;
  } cases[] = {{"one colour", 1, 1, true},
               {"drawn art", 7, 43, true},
               {"runs of three", 3, 500, true},
               {"every pixel its own colour", 1, 1000000, false}};
  struct Area {
    Rect r;
    Rect written;  // what of r lies inside both pictures (the target is 140 x 20)
  } areas[] = {{{3, 2, 117, 11}, {3, 2, 117, 11}},
               {{-4, -3, 70, 6}, {0, 0, 70, 6}},
               {{125, 15, 200, 60}, {125, 15, 140, 20}},
               {{64, 0, 64, 20}, {0, 0, 0, 0}},
               {{150, 0, 160, 5}, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    const Surface picture = Picture(150, 24, c.length, c.colours);
    const RunSurface kept(picture);
    EXPECT_EQ(kept.Runs(), c.runs) << c.name;
    EXPECT_EQ(kept.ToSurface(), picture) << c.name;
    for (const auto& [x, y] : {std::pair{0, 0}, {149, 0}, {63, 1}, {64, 1}, {128, 5}, {149, 23}})
      EXPECT_EQ(kept.At(x, y), picture.At(x, y)) << c.name << " at " << x << "," << y;
    for (const Area& a : areas) {
      Surface to(140, 20, false, 0xABCDEFu);
      kept.CopyTo(a.r, to);
      for (int y = 0; y < to.Height(); ++y)
        for (int x = 0; x < to.Width(); ++x) {
          const bool inside = x >= a.written.left && x < a.written.right && y >= a.written.top && y < a.written.bottom;
          ASSERT_EQ(to.At(x, y), inside ? picture.At(x, y) : 0xABCDEFu)
              << c.name << " at " << x << "," << y << " for an area from " << a.r.left << "," << a.r.top;
        }
    }
  }
}

}  // namespace
}  // namespace lw::gfx
