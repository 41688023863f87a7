#include "saver/error_text.h"

#include <cstdio>

#include "platform/errors.h"
#include "platform/logical_address.h"

namespace lw {

std::string ErrorText(const std::exception& e) {
  if (const auto* range = dynamic_cast<const ERangeError*>(&e))
    return std::string(range->what()) + " at " + FormatAddress(LogicalAddress(range->address)) + ".";
  return std::string(e.what()) + ".";
}

std::optional<std::string> ErrorText(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const EAbort&) {
    return std::nullopt;
  } catch (const std::exception& error) {
    return ErrorText(error);
  } catch (...) {
    return "Unknown error.";
  }
}

void LogError(const std::string& text) {
  std::fprintf(stderr, "linkwise: %s\n", text.c_str());
  std::fflush(stderr);
}

}  // namespace lw
