// How the hole statistics name the end of a hole.
#include <gtest/gtest.h>

#include "hole_stats.h"

namespace lw::sim {
namespace {

TEST(HoleStats, EndingAtTheRestart) {
  struct Case {
    int16_t sceneActive, bagX, bagY, golferY;
    const char* pending;
    const char* ending;
  };
  const Case cases[] = {
      {0, -200, -200, 300, "oil find", "oil find"},
      {0, 300, 400, 481, "second screen ball", "second screen ball"},  // the episode came first
      {-1, 300, 400, 481, "", "bag left on the course"},
      {2, -200, -200, 481, "", "holed"},
      {2, -200, -200, 480, "", "other"},
  };
  for (const auto& c : cases) {
    SceneState s;
    s.sceneActive = c.sceneActive;
    s.bagX = c.bagX;
    s.bagY = c.bagY;
    s.golferY = c.golferY;
    EXPECT_EQ(EndingAtRestart(s, c.pending), c.ending);
  }
}

TEST(HoleStats, EpisodeThatEndedTheHole) {
  struct Case {
    int16_t findBefore, findAfter;
    uint8_t sballBefore, sballAfter;
    int16_t golferY, shatterX;
    const char* ending;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 300, -200, "china find"},
      {2, 0, 0, 0, 300, -200, "miner find"},
      {4, 0, 0, 0, 300, -200, "bone find"},
      {0, 0, 0, 1, 300, 150, "second screen ball"},
      {0, 0, 0, 0, 485, 150, "drive from below, glass cracked"},
  };
  for (const auto& c : cases) {
    SceneState before, after;
    before.findKind = c.findBefore;
    after.findKind = c.findAfter;
    before.sballVisible = c.sballBefore;
    after.sballVisible = c.sballAfter;
    after.golferY = c.golferY;
    after.shatterX = c.shatterX;
    after.sceneActive = 0;
    EXPECT_EQ(EpisodeEnding(before, after), c.ending);
  }
}

}  // namespace
}  // namespace lw::sim
