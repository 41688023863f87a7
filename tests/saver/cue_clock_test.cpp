// Cue lengths in ticks and when their end is notified.
#include <gtest/gtest.h>

#include "saver/cue_clock.h"

#include "../support/cue_rule_cases.h"

namespace lw {
namespace {

TEST(CueClock, TicksFromMilliseconds) {
  const std::pair<double, int64_t> cases[] = {{0, 1}, {1, 1}, {100, 1}, {100.1, 2}, {250, 3}, {10000, 100}};
  for (auto [ms, ticks] : cases) EXPECT_EQ(CueTicksFor(ms), ticks) << ms;
}

TEST(CueClock, MissingFileCountsAsTenSeconds) {
  CueClock clock("no/such/directory", {"PIPE", "SUB"});
  EXPECT_EQ(clock.Ticks("PIPE"), 100);
  EXPECT_EQ(clock.Missing(), (std::vector<std::string>{"PIPE", "SUB"}));
}

TEST(CueClock, AnUnheardCueLastsItsFilesLengthOrTenSeconds) {
  lwtest::CueDirectory dir;
  const auto at = [&dir](const char* name) { return (dir.Path() / name).string(); };
  EXPECT_NEAR(CueLengthMs(at("BONK.wav")), lwtest::kBonkMs, 0.1);
  EXPECT_NEAR(CueLengthMs(at("KABOOM.wav")), lwtest::kKaboomMs, 0.1) << "a header is enough";
  std::ofstream(dir.Path() / "TEXT.wav") << "nope";
  EXPECT_EQ(CueLengthMs(at("TEXT.wav")), 10000.0);
  EXPECT_EQ(CueLengthMs(at("GLASS.wav")), 10000.0);
}

TEST(CueClock, NotifiesOnceUnlessCutOff) {
  CueClock clock("no/such/directory", {"PIPE", "SUB"});
  clock.Started("PIPE", 7);
  EXPECT_FALSE(clock.NotifyBefore(106));
  EXPECT_TRUE(clock.NotifyBefore(107));
  EXPECT_FALSE(clock.NotifyBefore(107));
  // A later cue cuts the first off: only the later one notifies.
  clock.Started("PIPE", 200);
  clock.Started("SUB", 250);
  EXPECT_FALSE(clock.NotifyBefore(300));
  EXPECT_TRUE(clock.NotifyBefore(350));
}

}  // namespace
}  // namespace lw
