#include "platform/real_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lw {
namespace {

// Each expected value is the exact result rounded to the nearest double; a
// library's own sin, cos or atan misses some of them by a bit, and one such
// bit is a different scene on another system.
TEST(RealMath, ArcTanIsCorrectlyRounded) {
  const struct {
    double x, want;
  } cases[] = {
      {0x1p+0, 0x1.921fb54442d18p-1},
      {0x1p-1, 0x1.dac670561bb4fp-2},
      {-0x1p+1, -0x1.1b6e192ebbe44p+0},
      {0x1.b7cdfd9d7bdbbp-34, 0x1.b7cdfd9d7bdbbp-34},
      {0x1.2a05f2p+33, 0x1.921fb543d4dep+0},
      {0x1.aaaaaaaaaaaabp+7, 0x1.90ec82a483db5p+0},  // 640 / 3
      {-0x1p-4, -0x1.ff55bb72cfdeap-5},
      {0x1.930be0ded288dp-4, 0x1.91c0c8df98e22p-4},  // just under the last halving's bound
      {0x1.8p-1, 0x1.4978fa3269ee1p-1},
      {-0x1.edb6db6db6db7p+0, -0x1.17aa673387103p+0},
  };
  for (const auto& c : cases) EXPECT_EQ(ArcTan(c.x), c.want) << std::hexfloat << c.x;
  EXPECT_EQ(ArcTan(std::numeric_limits<double>::infinity()), 0x1.921fb54442d18p+0);
  EXPECT_TRUE(std::signbit(ArcTan(-0.0)));
  EXPECT_TRUE(std::isnan(ArcTan(std::numeric_limits<double>::quiet_NaN())));
}

TEST(RealMath, SinAndCosAreCorrectlyRounded) {
  const struct {
    double x, sin, cos;
  } cases[] = {
      {0x1.999999999999ap-4, 0x1.98eaecb8bcb2cp-4, 0x1.fd712f9a817c1p-1},
      {0x1p+0, 0x1.aed548f090ceep-1, 0x1.14a280fb5068cp-1},
      {0x1.921fb54442d18p+0, 0x1p+0, 0x1.1a62633145c07p-54},  // the double nearest pi/2
      {-0x1.6666666666666p-1, -0x1.49d6e694619b8p-1, 0x1.87996529f9d93p-1},
      {0x1.8p+1, 0x1.210386db6d55bp-3, -0x1.fae04be85e5d2p-1},
      {0x1.9p+6, -0x1.03425b78c4db8p-1, 0x1.b981dbf665fdfp-1},
      {0x1.921fb54442d18p-1, 0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcdp-1},
      {-0x1.3333333333333p+0, -0x1.dd343a21a55c4p-1, 0x1.730de943b79d4p-2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sin(c.x), c.sin) << std::hexfloat << c.x;
    EXPECT_EQ(Cos(c.x), c.cos) << std::hexfloat << c.x;
  }
  EXPECT_EQ(Sin(0x1p-30), 0x1p-30);
  EXPECT_EQ(Cos(0x1p-30), 1.0);
}

}  // namespace
}  // namespace lw
