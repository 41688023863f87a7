#include "saver/mode_report.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lw {

bool ReportMode(const char* mode) {
  const char* v = std::getenv("LINKWISE_REPORT_MODE");
  if (!v || std::strcmp(v, "1") != 0) return false;
  std::fprintf(stderr, "%s\n", mode);
  return true;
}

}  // namespace lw
