#include "win/error_box.h"

#include "win/win32.h"

#include <cwchar>

#include "saver/error_boxes.h"
#include "win/wide.h"

namespace lw::win {
namespace {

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

void ShowBox(const std::string& text) {
  HHOOK catcher = SetWindowsHookExW(WH_CBT, &CatchBox, nullptr, GetCurrentThreadId());
  // Over the saver's topmost window, and never taking the whole desktop.
  MessageBoxW(nullptr, Widen(text).c_str(), L"Error", MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
  if (catcher) UnhookWindowsHookEx(catcher);
  OpenBox() = nullptr;
}

ErrorBoxes& Boxes() {
  static ErrorBoxes boxes(&ShowBox, &LogError);
  return boxes;
}

// The boxes, or for the preview the log alone.
ErrorReport*& Reporter() {
  static ErrorReport* reporter = &Boxes();
  return reporter;
}

}  // namespace

void LogError(const std::string& text) {
  OutputDebugStringW(Widen("linkwise: " + text + "\n").c_str());
  lw::LogError(text);
}

void ShowError(const std::string& text) { Reporter()->Report(text); }

void ReportErrorsToLogOnly() {
  static LoggedOnce logged(&LogError);
  Reporter() = &logged;
}

void CloseErrorBoxesForGood() {
  Boxes().CloseForGood();
  // Called from the box's own loop (the saver's end is a message it
  // dispatches), so the box is this thread's and ends like an OK.
  if (OpenBox() && IsWindow(OpenBox())) EndDialog(OpenBox(), IDOK);
}

void ReportCurrentException() {
  if (const auto text = ErrorText(std::current_exception())) ShowError(*text);
}

}  // namespace lw::win
