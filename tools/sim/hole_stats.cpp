/*
 * Steps a driver and tallies how holes end, how long they last and which episodes begin. Run
 * copies the scene's state before each step and hands Observe the pair, so everything is counted
 * on a change between two ticks. An ending seen when the scene goes inactive waits in pendingEnd_
 * until the restart that closes the hole.
 */
#include "hole_stats.h"

#include <algorithm>

namespace lw::sim {

// An inactive scene has already had its ending noted, so that one wins. Otherwise the state just
// before the restart decides, and the bag is tested before the plain holed case because both need
// the golfer below 480.
std::string EndingAtRestart(const SceneState& before, const std::string& pendingEnd) {
  if (before.sceneActive == 0) return pendingEnd.empty() ? "other" : pendingEnd;
  if (before.bagX > 0 && before.bagY < 480 && before.golferY > 480) return "bag left on the course";
  if (before.sceneActive == 2 && before.golferY > 480) return "holed";
  return "other";
}

// The first match wins: a find kind going from 2 to 0 gives "miner find" even if the second ball
// appears in the same tick.
std::string EpisodeEnding(const SceneState& before, const SceneState& after) {
  static const char* const kFinds[] = {"", "china find", "miner find", "oil find", "bone find"};
  if (before.findKind >= 1 && before.findKind <= 4 && after.findKind == 0) return kFinds[before.findKind];
  if (before.sballVisible == 0 && after.sballVisible == 1) return "second screen ball";
  if (after.golferY > 480 && after.shatterX > 0) return "drive from below, glass cracked";
  return "other";
}

HoleStats::HoleStats() {
  // Every way a hole can end and every episode is listed, also when it never came up.
  for (const char* e : {"holed", "china find", "miner find", "oil find", "bone find", "second screen ball",
                        "drive from below, glass cracked", "bag left on the course"})
    endings[e] = 0;
  for (const char* e : {"gopher", "alligator", "fishing", "periscope", "pipes", "flag", "screen ball", "stomp"})
    episodes[e] = 0;
}

// Totals add up over repeated calls, but the hole length restarts from the current tick, and a
// hole still open at the end enters no length.
void HoleStats::Run(Driver& driver, int64_t count) {
  holeStart_ = driver.TickNumber();
  for (int64_t i = 0; i < count; ++i) {
    // This must be a copy taken ahead of Step, which moves the scene on.
    const SceneState before = driver.GetScene().State();
    if (!driver.Step()) ++exceptions;
    bool restarted = false;
    for (const std::string& e : driver.Host().Events()) restarted = restarted || e == "{\"reset\":1}";
    if (driver.Host().GolferSheet() == 5)
      highestTakeFrame = std::max(highestTakeFrame, driver.GetScene().State().golferFrame);
    ++actionTicks[driver.GetScene().State().golferAction];
    Observe(before, driver.GetScene().State(), restarted, driver.TickNumber());
    ++ticks;
  }
}

// Closes the old hole first, then compares states. With holeStart_ at 100 and a restart on tick
// 350, the length is 250 and the next hole counts from 350.
void HoleStats::Observe(const SceneState& before, const SceneState& after, bool restarted, int64_t tick) {
  SceneState from = before;
  if (restarted) {
    ++endings[EndingAtRestart(before, pendingEnd_)];
    pendingEnd_.clear();
    const int64_t length = tick - holeStart_;
    ++holes;
    holeTicks += length;
    longestHole = std::max(longestHole, length);
    lengths.push_back(length);
    holeStart_ = tick;
    // Episodes of the fresh hole start from nothing.
    from.gopherState = from.gatorState = from.fishState = 0;
    from.periscopeActive = from.sballVisible = 0;
    from.golferAction = actionWalk;
    from.findKind = 0;
    // A value other than 0 makes a fresh hole that is already inactive register as a change below.
    from.sceneActive = -1;
  }
  if (after.sceneActive == 0 && from.sceneActive != 0) pendingEnd_ = EpisodeEnding(from, after);

  auto count = [&](bool started, const char* name) {
    if (started) ++episodes[name];
  };
  // Each test needs the old state to differ, so an episode lasting many ticks counts once, on the
  // tick it starts.
  count(from.gopherState == 0 && after.gopherState != 0, "gopher");
  count(from.gatorState == 0 && after.gatorState != 0, "alligator");
  count(from.fishState == 0 && after.fishState == 1, "fishing");
  count(from.periscopeActive == 0 && after.periscopeActive == 1, "periscope");
  count(from.golferAction != actionPipes && after.golferAction == actionPipes, "pipes");
  count(from.flagMoving != 1 && after.flagMoving == 1, "flag");
  count(from.sballVisible == 0 && after.sballVisible == 1, "screen ball");
  count(from.golferAction != actionStomp && after.golferAction == actionStomp, "stomp");
  count(from.golferAction != actionDance && after.golferAction == actionDance, "holed (dance)");
  count(from.stuffFrame != 13 && after.stuffFrame == 13, "explosion");
  count(from.sandVisible == 0 && after.sandVisible == 1, "bunker shot");
  count(from.findKind == 0 && after.findKind != 0, "find dug up");
}

}  // namespace lw::sim
