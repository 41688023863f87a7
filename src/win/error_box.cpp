#include "win/error_box.h"

#include "win/win32.h"

#include <cstdio>
#include <cwchar>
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
bool& ClosedForGood() {
  static bool closed = false;
  return closed;
}
// The open box's window, caught as MessageBoxW creates it.
HWND& OpenBox() {
  static HWND box = nullptr;
  return box;
}

LRESULT CALLBACK CatchBox(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_CREATEWND && !OpenBox()) {
    const HWND hwnd = reinterpret_cast<HWND>(wp);
    wchar_t name[16] = {};
    if (GetClassNameW(hwnd, name, 16) && std::wcscmp(name, L"#32770") == 0) OpenBox() = hwnd;
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

void Log(const std::string& text) {
  OutputDebugStringW(Widen("linkwise: " + text + "\n").c_str());
  std::fprintf(stderr, "linkwise: %s\n", text.c_str());
  std::fflush(stderr);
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
  if (ClosedForGood()) {
    Log(text);
    return;
  }
  if (Showing()) {
    if (text == Shown()) return;
    for (const std::string& w : Waiting())
      if (w == text) return;
    Log(text);
    Waiting().push_back(text);
    return;
  }
  Log(text);
  Showing() = true;
  std::string next = text;
  for (;;) {
    Shown() = next;
    HHOOK catcher = SetWindowsHookExW(WH_CBT, &CatchBox, nullptr, GetCurrentThreadId());
    // Over the saver's topmost window, and never taking the whole desktop.
    MessageBoxW(nullptr, Widen(next).c_str(), L"Error", MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
    if (catcher) UnhookWindowsHookEx(catcher);
    OpenBox() = nullptr;
    if (Waiting().empty() || ClosedForGood()) break;
    next = Waiting().front();
    Waiting().pop_front();
  }
  Waiting().clear();
  Shown().clear();
  Showing() = false;
}

void CloseErrorBoxesForGood() {
  ClosedForGood() = true;
  Waiting().clear();
  // Called from the box's own loop (the saver's end is a message it
  // dispatches), so the box is this thread's and ends like an OK.
  if (OpenBox() && IsWindow(OpenBox())) EndDialog(OpenBox(), IDOK);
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
