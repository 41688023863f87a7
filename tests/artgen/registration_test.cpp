// Parts of the pictures must meet the points where the scene puts other
// actors: the jaws around the alligator's ball, the line at each catch, the
// hand at the item's grip, the hole under the flag. Each row names a frame
// and a point of it that must be covered by the picture (within a few
// pixels), or left clear.
#include "bmp_file.h"
#include "palette.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr QRgb kMagenta = 0xFFFF00FF;
const QRgb kLine = artgen::Shade(artgen::Ramp::Gray, 13).rgb();

struct Anchor {
  const char* what;
  const char* sheet;
  int frameHeight;
  int frame;  // -1: drawn whole
  int x, y;   // in the frame
  int radius; // how near the picture must come
  bool covered;
  bool line = false;  // it must be the fishing line's own colour there
};

// The fishing catches hang at (golferX + cx, golferY + cy) in frames 10..14
// and hang from the middle of their top edge, so the line ends at
// (cx + 20, cy + 2) of the fishing frame.
const Anchor kAnchors[] = {
    {"ball in the gator's jaws, frame 0", "GATOR", 75, 0, 113, 43, 1, true},
    {"ball in the gator's jaws, frame 3", "GATOR", 75, 3, 113, 31, 1, true},
    {"upper jaw above the ball, frame 2", "GATOR", 75, 2, 116, 28, 1, true},
    {"lower jaw below the ball, frame 2", "GATOR", 75, 2, 116, 44, 1, true},
    {"line at the bite", "FISH", 102, 10, 50, 38, 2, true, true},
    {"line reeling in, frame 11", "FISH", 102, 11, 90, 34, 2, true, true},
    {"line reeling in, frame 12", "FISH", 102, 12, 108, 34, 2, true, true},
    {"line lifting the catch, frame 13", "FISH", 102, 13, 144, 18, 2, true, true},
    {"line throwing back, frame 14", "FISH", 102, 14, 106, 38, 2, true, true},
    {"catch hangs from the top middle", "CATCH", 40, 0, 20, 1, 1, true},
    {"item hand, frame 0", "TAKE", 102, 0, 20, 53, 2, true},
    {"item hand, frame 1", "TAKE", 102, 1, 20, 69, 2, true},
    {"item hand, frame 7", "TAKE", 102, 7, 18, 38, 2, true},
    {"club held at the grip", "STUFF", 102, 0, 40, 51, 3, true},
    {"bomb held at the grip", "STUFF", 102, 10, 40, 51, 8, true},
    {"cup hole under the flag", "FLAG", 100, -1, 38, 89, 0, true},
    {"ball at the ball point", "BALL", 26, 0, 3, 3, 0, true},
    {"splash around the sunk ball", "BALL", 26, 2, 15, 15, 2, true},
    {"gopher's paw at the thrown ball", "GOPHER", 50, 6, 5, 16, 2, true},
    {"bag put down where the bag sprite lands", "DROPBAG", 102, 5, 21, 72, 0, true},
    {"burst of the sand spray", "SAND", 115, 0, 70, 53, 3, true},
    {"shattered glass at the ball's middle", "SHATTER", 170, -1, 105, 85, 2, true},
    {"nothing left of the golfer's frame corner", "TAKE", 102, 20, 0, 0, 0, false},
};

void PrintTo(const Anchor& a, std::ostream* os) { *os << a.what; }

const QImage& Sheet(const std::string& name) {
  static std::map<std::string, QImage> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, DecodeWithOurs(ReadBytes(ResDir() + "/" + name + ".bmp"))).first;
  return it->second;
}

class Registration : public testing::TestWithParam<Anchor> {};

TEST_P(Registration, PictureMeetsTheScenePoint) {
  const Anchor& a = GetParam();
  const QImage& img = Sheet(a.sheet);
  ASSERT_FALSE(img.isNull());
  const int top = a.frame < 0 ? 0 : img.height() - (a.frame + 1) * a.frameHeight;
  ASSERT_GE(top, 0);
  bool any = false;
  for (int dy = -a.radius; dy <= a.radius; ++dy)
    for (int dx = -a.radius; dx <= a.radius; ++dx) {
      const int x = a.x + dx, y = a.y + dy;
      if (x < 0 || y < 0 || x >= img.width() || y >= a.frameHeight) continue;
      const QRgb c = img.pixel(x, top + y);
      any = any || (a.line ? c == kLine : c != kMagenta);
    }
  EXPECT_EQ(any, a.covered) << a.what;
}

INSTANTIATE_TEST_SUITE_P(Anchors, Registration, testing::ValuesIn(kAnchors));

}  // namespace
