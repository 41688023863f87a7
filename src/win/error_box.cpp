#include "win/error_box.h"

#include "win/win32.h"

#include <cstdio>
#include <deque>

#include "platform/errors.h"
#include "win/wide.h"

namespace lw::win {
namespace {

bool& Showing() {
  static bool showing = false;
  return showing;
}
std::deque<std::string>& Waiting() {
  static std::deque<std::string> waiting;
  return waiting;
}
std::string& Shown() {
  static std::string shown;
  return shown;
}

// The offset of a code address in the image that holds it.
uint32_t ImageOffset(const void* address) {
  HMODULE module = nullptr;
  if (!address || !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                          GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                      static_cast<LPCWSTR>(address), &module))
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address));
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(module));
}

}  // namespace

void ShowError(const std::string& text) {
  if (Showing()) {
    if (text == Shown()) return;
    for (const std::string& w : Waiting())
      if (w == text) return;
    Waiting().push_back(text);
    return;
  }
  Showing() = true;
  std::string next = text;
  for (;;) {
    Shown() = next;
    // Over the saver's topmost window, and never taking the whole desktop.
    MessageBoxW(nullptr, Widen(next).c_str(), L"Error", MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
    if (Waiting().empty()) break;
    next = Waiting().front();
    Waiting().pop_front();
  }
  Shown().clear();
  Showing() = false;
}

std::string ExceptionText(const std::exception& e) {
  if (const auto* range = dynamic_cast<const ERangeError*>(&e)) {
    const uint32_t at = ImageOffset(range->address);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04X:%04X", static_cast<unsigned>(at >> 16), static_cast<unsigned>(at & 0xFFFFu));
    return std::string(e.what()) + " at " + buf + ".";
  }
  return std::string(e.what()) + ".";
}

void ReportCurrentException() {
  try {
    throw;
  } catch (const EAbort&) {
    // The silent abort shows nothing.
  } catch (const std::exception& e) {
    ShowError(ExceptionText(e));
  } catch (...) {
    ShowError("Unknown error.");
  }
}

}  // namespace lw::win
