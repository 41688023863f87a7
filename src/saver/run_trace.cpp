#include "saver/run_trace.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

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

std::optional<uint32_t> SeedFromEnvironment() {
  const char* text = std::getenv("LINKWISE_SEED");
  if (!text || !*text) return std::nullopt;
  uint32_t seed = 0;
  const char* end = text + std::strlen(text);
  const auto [ptr, ec] = std::from_chars(text, end, seed);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return seed;
}

}  // namespace lw
