#include "saver/layout.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

struct Case {
  Size screen;
  Point green, tipTitle, tipText, title, credits;
};

TEST(SaverLayout, CentresPictureTipAndTitle) {
  const Size green{640, 480}, tipTitle{600, 32}, credits{250, 76};
  const Case cases[] = {
      {{640, 480}, {0, 0}, {20, 0}, {20, 32}, {0, 0}, {365, 379}},
      {{1280, 800}, {320, 160}, {340, 160}, {340, 192}, {320, 160}, {685, 539}},
      {{1365, 767}, {362, 143}, {382, 143}, {382, 175}, {362, 143}, {727, 522}},
      // A screen smaller than the picture: division truncates toward zero.
      {{601, 401}, {-19, -39}, {0, -39}, {0, -7}, {-19, -39}, {346, 340}},
  };
  for (const Case& c : cases) {
    const CourseLayout l = LayOutCourse(c.screen, green, tipTitle);
    EXPECT_EQ(l.green, c.green) << c.screen.width;
    EXPECT_EQ(l.tipTitle, c.tipTitle) << c.screen.width;
    EXPECT_EQ(l.tipText, c.tipText) << c.screen.width;
    const TitleLayout t = LayOutTitle(c.screen, credits);
    EXPECT_EQ(t.title, c.title) << c.screen.width;
    EXPECT_EQ(t.credits, c.credits) << c.screen.width;
  }
}

TEST(TitleLayout, TheTitleAndItsCreditsBoxAreInScaledUnits) {
  const struct {
    Size screen;
    int scale;
    Point title, credits;
  } cases[] = {
      {{640, 480}, 1, {0, 0}, {640 - 275, 480 - 101}},
      {{1920, 1080}, 2, {320, 60}, {320 + 1280 - (500 + 50), 60 + 960 - (152 + 50)}},
      {{3840, 2160}, 4, {640, 120}, {640 + 2560 - (1000 + 100), 120 + 1920 - (304 + 100)}},
  };
  for (const auto& c : cases) {
    const TitleLayout l = LayOutTitle(c.screen, {250 * c.scale, 76 * c.scale}, c.scale);
    EXPECT_EQ(l.title, c.title) << c.scale;
    EXPECT_EQ(l.credits, c.credits) << c.scale;
  }
}

}  // namespace
}  // namespace lw
