// The tip-change rhythm.
#include <gtest/gtest.h>

#include <vector>

#include "scene/tip_clock.h"

namespace lw {
namespace {

TEST(TipClock, EveryIntervalOfRunningTime) {
  struct Case {
    int16_t minutes;
    int64_t startMs;
    std::vector<int64_t> askedMs;
    std::vector<bool> due;
  };
  const Case cases[] = {
      {2, 0, {119999, 120000, 120100, 239999, 240000}, {false, true, false, false, true}},
      {1, 0, {60000, 60000, 120000}, {true, false, true}},
      {0, 0, {59999, 60000}, {false, true}},        // below 1 counts as 1
      {-7, 0, {60000}, {true}},
      {2, 5000, {120000, 125000}, {false, true}},    // counted from the start
      {2, 0, {300000, 400000, 420000}, {true, false, true}},  // a late ask: the next is due from then
      {32767, 0, {1966019999, 1966020000}, {false, true}},
  };
  for (const auto& c : cases) {
    TipClock clock(c.minutes);
    clock.Start(c.startMs);
    std::vector<bool> got;
    for (int64_t t : c.askedMs) got.push_back(clock.Due(t));
    EXPECT_EQ(got, c.due) << c.minutes;
  }
}

}  // namespace
}  // namespace lw
