// The course picture is also the map the ball reads its ground from: water
// and sand are exact red/green pairs, and they must lie where the episodes
// and the fishing expect them and nowhere else.
#include "bmp_file.h"
#include "course.h"

#include <gtest/gtest.h>

namespace {

enum class Ground { Land, Water, Sand };

Ground Classify(QRgb c) {
  const int r = qRed(c), g = qGreen(c);
  if (r == 0 && g == 153) return Ground::Water;
  if ((r == 204 && g == 153) || (r == 153 && g == 102)) return Ground::Sand;
  return Ground::Land;
}

class CourseTerrain : public testing::Test {
 protected:
  void SetUp() override {
    img_ = DecodeWithQt(ReadBytes(ResDir() + "/COURSE.bmp"));
    ASSERT_EQ(img_.size(), QSize(640, 480));
  }
  Ground At(int x, int y) const { return Classify(img_.pixel(x, y)); }
  QImage img_;
};

struct Spot {
  const char* what;
  int x, y;
  Ground ground;
};

// Points the scene depends on. Water: where the sea monster, the periscope
// and the alligator float, and where the fishing line's bite hangs. Land:
// the cup and its green, the flag, and the bank the fishing golfer stands on.
const Spot kSpots[] = {
    {"sea monster's waterline", 40, 290, Ground::Water},
    {"periscope at its furthest", 115, 272, Ground::Water},
    {"alligator at rest", 30, 400, Ground::Water},
    {"alligator's ball", 62, 392, Ground::Water},
    {"bite on the line", 225, 245, Ground::Water},
    {"left edge, upper water", 0, 220, Ground::Water},
    {"cup", 258, 359, Ground::Land},
    {"green left of the cup", 218, 359, Ground::Land},
    {"green right of the cup", 298, 359, Ground::Land},
    {"green below the cup", 258, 392, Ground::Land},
    {"flag's foot", 246, 368, Ground::Land},
    {"fishing golfer's feet", 317, 276, Ground::Land},
    {"right bunker", 620, 354, Ground::Sand},
    {"mid bunker", 498, 256, Ground::Sand},
};

TEST_F(CourseTerrain, GroundAtTheSpotsTheSceneUses) {
  for (const Spot& s : kSpots)
    EXPECT_EQ(At(s.x, s.y), s.ground) << s.what << " at " << s.x << "," << s.y;
}

TEST_F(CourseTerrain, TerrainColoursOnlyInsideWaterAndBunkers) {
  const QPainterPath water = artgen::course::WaterShape();
  int waterPixels = 0, sandPixels = 0, rightSand = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const Ground g = At(x, y);
      const QPointF p(x + 0.5, y + 0.5);
      if (g == Ground::Water) {
        ++waterPixels;
        ASSERT_TRUE(water.contains(p)) << "water colour outside the pond at " << x << "," << y;
      } else if (g == Ground::Sand) {
        ++sandPixels;
        rightSand += x > 600;
        bool inBunker = false;
        for (int i = 0; i < artgen::course::kBunkers; ++i)
          inBunker = inBunker || artgen::course::BunkerShape(i).contains(p);
        ASSERT_TRUE(inBunker) << "sand colour outside the bunkers at " << x << "," << y;
      }
    }
  }
  EXPECT_GT(waterPixels, 20000);
  EXPECT_GT(sandPixels, 3000);
  EXPECT_GT(rightSand, 500) << "a bunker must lie at the right edge";
}

TEST_F(CourseTerrain, SkyAndTreesAreFreeOfTerrain) {
  for (int y = 0; y < artgen::course::kTreesBottom; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(At(x, y), Ground::Land) << x << "," << y;
}

// The flag and its cup are sprites that slide away in an episode, so the
// course shows only green where they stand: no dark hole, no pole.
TEST_F(CourseTerrain, NoCupOrFlagPaintedUnderTheFlagSprite) {
  const QPainterPath green = artgen::course::GreenShape();
  for (int y = 270; y < 370; ++y)
    for (int x = 220; x < 280; ++x) {
      if (!green.contains(QPointF(x + 0.5, y + 0.5))) continue;
      const QRgb c = img_.pixel(x, y);
      ASSERT_GT(qGreen(c), qRed(c) + 30) << "not green at " << x << "," << y;
      ASSERT_GT(qGreen(c), 100) << "dark at " << x << "," << y;
    }
}

TEST_F(CourseTerrain, BunkersMidCourseToo) {
  int mid = 0;
  for (int y = 120; y < 480; ++y)
    for (int x = 300; x < 580; ++x) mid += At(x, y) == Ground::Sand;
  EXPECT_GT(mid, 1000);
}

}  // namespace
