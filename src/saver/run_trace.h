// The real saver's trace: when LINKWISE_TRACE names a file, the run writes
// the same JSON-lines trace there that the scene driver writes, with the
// cue lengths read from the cue files beside the tips. LINKWISE_SEED, a
// decimal number, replaces the clock's seed, so that a test of the real
// program knows when the first cue comes.
#pragma once
#include <fstream>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "saver/saver_run.h"
#include "saver/settings.h"

namespace lw {

// Opens the file and points the run's trace at it; null when the variable
// is unset or the file cannot be written.
std::unique_ptr<std::ofstream> TraceFromEnvironment(SaverRun& run, const Settings& settings);
// LINKWISE_SEED's number; nullopt when unset or not a number.
std::optional<uint32_t> SeedFromEnvironment();

}  // namespace lw
