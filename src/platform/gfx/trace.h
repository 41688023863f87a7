// An optional record of the platform calls made, in order, so tests can check
// that device contexts, locks and resources are released, and in which order.
#pragma once
#include <string>
#include <vector>

namespace lw::gfx {

// Starts recording into `log` (nullptr stops). Not thread-safe; tests only.
void SetCallTrace(std::vector<std::string>* log);
void TraceCall(const std::string& call);

}  // namespace lw::gfx
