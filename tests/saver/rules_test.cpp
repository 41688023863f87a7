// The pure rules every shell shares: the scale an area gets, and which input
// ends the saver.
#include <gtest/gtest.h>

#include "saver/input_rules.h"
#include "saver/scale_rule.h"

namespace lw {
namespace {

TEST(ScaleForArea, WholeNumberScalesAboveTheSceneAndAShrinkBelowIt) {
  const struct {
    Size physical;
    int setting;
    int scale;
    Size logical;
    Point offset;
  } cases[] = {
      {{640, 480}, 0, 1, {640, 480}, {0, 0}},
      {{1920, 1080}, 0, 2, {960, 540}, {0, 0}},
      {{1921, 1081}, 0, 2, {960, 540}, {0, 0}},  // the odd pixel stays black at the far edge
      {{3840, 2160}, 0, 4, {960, 540}, {0, 0}},
      {{3840, 2160}, 3, 3, {1280, 720}, {0, 0}},
      {{2000, 1000}, 3, 3, {666, 333}, {1, 0}},
      {{1024, 768}, 9, 1, {1024, 768}, {0, 0}},  // out of range is automatic
  };
  for (const auto& c : cases) {
    const ViewScale v = ScaleForArea(c.physical, c.setting);
    EXPECT_EQ(v.scale, c.scale) << c.physical.width << 'x' << c.physical.height;
    EXPECT_EQ(v.logical, c.logical) << c.physical.width << 'x' << c.physical.height;
    EXPECT_EQ(v.offset, c.offset) << c.physical.width << 'x' << c.physical.height;
  }
}

TEST(ScaleForArea, APreviewShrinksTheWholeSceneKeepingItsAspect) {
  const struct {
    Size physical;
    double shrink;
    Size logical;
  } cases[] = {
      {{320, 240}, 0.5, {640, 480}},
      {{160, 240}, 0.25, {640, 960}},  // the width decides; the rest is laid out below
      {{0, 0}, 1.0 / 640, {640, 640}},   // a window of no size counts as one pixel
  };
  for (const auto& c : cases) {
    const ViewScale v = ScaleForArea(c.physical, 0);
    EXPECT_EQ(v.scale, 0);
    EXPECT_DOUBLE_EQ(v.shrink, c.shrink) << c.physical.width;
    EXPECT_EQ(v.logical, c.logical) << c.physical.width;
  }
}

TEST(InputRules, FivePixelsStayAndSixEnd) {
  const Point start{100, 200};
  const struct {
    Point now;
    bool ends;
  } cases[] = {
      {{100, 200}, false}, {{105, 205}, false}, {{95, 195}, false}, {{106, 200}, true},
      {{94, 200}, true},   {{100, 206}, true},  {{100, 194}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(MouseMoveEndsSaver(start, c.now), c.ends) << c.now.x << ',' << c.now.y;
}

// Where no start is known (Wayland), the first report is the start, and
// the rule runs from it; a known start is never replaced.
TEST(InputRules, AnUnknownStartIsTheFirstReport) {
  const struct {
    const char* name;
    std::optional<Point> start;
    Point reports[3];
    bool ends[3];
  } cases[] = {
      {"first report, 5 px", std::nullopt, {{400, 300}, {405, 295}, {400, 300}}, {false, false, false}},
      {"first report, 6 px", std::nullopt, {{400, 300}, {405, 300}, {406, 300}}, {false, false, true}},
      {"first report far from 0,0", std::nullopt, {{900, 700}, {900, 694}, {0, 0}}, {false, true, true}},
      {"known start", Point{10, 10}, {{400, 300}, {400, 300}, {10, 10}}, {true, true, false}},
  };
  for (const auto& c : cases) {
    MouseStart rule = c.start ? MouseStart(*c.start) : MouseStart();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rule.Ends(c.reports[i]), c.ends[i]) << c.name << ", report " << i;
  }
}

TEST(InputRules, SystemKeysDoNotEndTheSaver) {
  EXPECT_TRUE(KeyEndsSaver(KeyKind::Ordinary, false));
  EXPECT_FALSE(KeyEndsSaver(KeyKind::Ordinary, true)) << "Alt held";
  EXPECT_FALSE(KeyEndsSaver(KeyKind::Alt, false));
  EXPECT_FALSE(KeyEndsSaver(KeyKind::F10, false));
}

}  // namespace
}  // namespace lw
