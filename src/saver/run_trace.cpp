#include "saver/run_trace.h"

#include <cstdlib>

#include "platform/io/dospath.h"
#include "platform/runtime.h"
#include "saver/cue_clock.h"
#include "saver/cue_file.h"

namespace lw {

std::unique_ptr<std::ofstream> TraceFromEnvironment(SaverRun& run, const Settings& settings) {
  const char* path = std::getenv("LINKWISE_TRACE");
  if (!path || !*path) return nullptr;
  auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  if (!*file) return nullptr;
  const CueClock cues(
      [&settings](std::string_view cue) { return ResolveDosName(CueFileName(settings.tipPath, cue)).string(); },
      HeaderCueOrder());
  run.TraceTo(file.get(), cues.HeaderTicks());
  return file;
}

}  // namespace lw
