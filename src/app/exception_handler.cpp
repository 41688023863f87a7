#include "app/exception_handler.h"

#include <cstdio>
#include <dlfcn.h>
#include <set>

#include "app/application.h"
#include "app/error_box.h"
#include "platform/errors.h"

namespace lw {

uint32_t LogicalAddress(const void* address) {
  if (!address) return 0;
  Dl_info info{};
  if (dladdr(address, &info) == 0 || !info.dli_fbase)
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address));
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address) -
                               reinterpret_cast<uintptr_t>(info.dli_fbase));
}

std::string FormatAddress(uint32_t logical) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04X:%04X", logical >> 16, logical & 0xFFFFu);
  return buf;
}

std::string TExceptionHandler::ExceptionText(const std::exception& E) {
  if (const auto* range = dynamic_cast<const ERangeError*>(&E))
    return std::string(range->what()) + " at " + FormatAddress(LogicalAddress(range->address)) + ".";
  return std::string(E.what()) + ".";
}

void TExceptionHandler::ReportException(QObject*, const std::exception& E) { ShowError(ExceptionText(E)); }

void TExceptionHandler::ReportOnStandardError(QObject*, const std::exception& E) {
  // A failing cue comes up again and again; the daemon's log needs it once.
  static std::set<std::string> reported;
  const std::string text = ExceptionText(E);
  if (!reported.insert(text).second) return;
  std::fprintf(stderr, "linkwise: %s\n", text.c_str());
  std::fflush(stderr);
}

ErrorUnit::ErrorUnit(LwApplication& app, void (*handler)(QObject*, const std::exception&))
    : app_(app), saved_(app.OnException()) {
  app_.SetOnException(handler);
}

ErrorUnit::~ErrorUnit() { app_.SetOnException(saved_); }

}  // namespace lw
