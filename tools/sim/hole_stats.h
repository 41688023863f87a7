// Watches a driven scene tick by tick and counts how its holes end, how
// often each episode starts, and how long holes last.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "driver.h"

namespace lw::sim {

class HoleStats {
public:
  HoleStats();
  // Runs `ticks` ticks of `driver` (activated already) and records them.
  void Run(Driver& driver, int64_t ticks);

  std::map<std::string, int64_t> endings;  // how finished holes ended
  std::map<std::string, int64_t> episodes;  // how often each episode started
  int64_t holes = 0;
  int64_t holeTicks = 0;  // summed over finished holes
  int64_t longestHole = 0;
  std::vector<int64_t> lengths;  // ticks of each finished hole
  int64_t ticks = 0;
  int64_t exceptions = 0;
  int16_t highestTakeFrame = -1;
  std::map<int16_t, int64_t> actionTicks;  // ticks spent in each golfer state

private:
  void Observe(const SceneState& before, const SceneState& after, bool restarted, int64_t tick);
  std::string pendingEnd_;
  int64_t holeStart_ = 0;
};

// What ended the hole that the tick after `before` restarts.
std::string EndingAtRestart(const SceneState& before, const std::string& pendingEnd);
// Which episode, if any, ended the hole in the tick from `before` to `after`.
std::string EpisodeEnding(const SceneState& before, const SceneState& after);

}  // namespace lw::sim
