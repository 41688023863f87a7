#include "platform/gfx/trace.h"

namespace lw::gfx {
namespace {
std::vector<std::string>* g_log = nullptr;
}

void SetCallTrace(std::vector<std::string>* log) { g_log = log; }
void TraceCall(const std::string& call) {
  if (g_log) g_log->push_back(call);
}

}  // namespace lw::gfx
