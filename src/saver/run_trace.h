// The real saver's trace: when LINKWISE_TRACE names a file, the run writes
// the same JSON-lines trace there that the scene driver writes, with the
// cue lengths read from the cue files beside the tips.
#pragma once
#include <fstream>
#include <memory>
#include <string>

#include "saver/saver_run.h"
#include "saver/settings.h"

namespace lw {

// Opens the file and points the run's trace at it; null when the variable
// is unset or the file cannot be written.
std::unique_ptr<std::ofstream> TraceFromEnvironment(SaverRun& run, const Settings& settings);

}  // namespace lw
