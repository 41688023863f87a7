// linkwise-holes: how holes end and how often each episode occurs, over
// many seeds.   linkwise-holes [--seeds N] [--ticks T] [--sound 0|1]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "hole_stats.h"

int main(int argc, char** argv) {
  int64_t seeds = 10, ticks = 200000;
  int16_t sound = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string opt = argv[i];
    const long long v = std::atoll(argv[i + 1]);
    if (opt == "--seeds") seeds = v;
    else if (opt == "--ticks") ticks = v;
    else if (opt == "--sound") sound = static_cast<int16_t>(v);
    else {
      std::fprintf(stderr, "usage: linkwise-holes [--seeds N] [--ticks T] [--sound 0|1]\n");
      return 2;
    }
  }
  lw::sim::HoleStats stats;
  for (int64_t seed = 1; seed <= seeds; ++seed) {
    lw::sim::Options options;
    options.seed = static_cast<uint32_t>(seed);
    options.sound = sound;
    options.compose = false;
    lw::sim::Driver driver(options);
    driver.Activate();
    stats.Run(driver, ticks);
  }
  std::printf("ticks %lld, finished holes %lld, exceptions %lld\n", static_cast<long long>(stats.ticks),
              static_cast<long long>(stats.holes), static_cast<long long>(stats.exceptions));
  if (stats.holes > 0)
    std::printf("ticks per hole: mean %.1f (%.1f s), max %lld (%.1f s)\n",
                static_cast<double>(stats.holeTicks) / static_cast<double>(stats.holes),
                static_cast<double>(stats.holeTicks) / static_cast<double>(stats.holes) / 10.0,
                static_cast<long long>(stats.longestHole), static_cast<double>(stats.longestHole) / 10.0);
  if (!stats.lengths.empty()) {
    std::vector<int64_t> sorted = stats.lengths;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) { return static_cast<double>(sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))]) / 10.0; };
    std::printf("seconds per hole: median %.1f, 90th percentile %.1f, 99th percentile %.1f\n", at(0.5), at(0.9), at(0.99));
  }
  std::printf("how holes end:\n");
  for (const auto& [name, n] : stats.endings) std::printf("  %-34s %8lld\n", name.c_str(), static_cast<long long>(n));
  std::printf("episodes started:\n");
  for (const auto& [name, n] : stats.episodes)
    std::printf("  %-34s %8lld\n", name.c_str(), static_cast<long long>(n));
  static const char* const kStates[] = {"walk", "drop bag", "address", "shot", "take item", "pick up bag",
                                        "dance", "sight", "pipes", "stomp", "fish", "bone"};
  std::printf("share of ticks by golfer state:\n");
  for (const auto& [state, n] : stats.actionTicks)
    std::printf("  %-34s %7.2f %%\n", state >= 0 && state <= 11 ? kStates[state] : "?",
                100.0 * static_cast<double>(n) / static_cast<double>(stats.ticks));
  std::printf("highest TAKE frame: %d\n", stats.highestTakeFrame);
  return 0;
}
