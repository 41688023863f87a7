// preview_host.exe SAVER.scr [SECONDS]: a host window as the settings page
// has one, linkwise.scr /p HWND started inside it; checks that a child
// window of the host's size appears, that the saver opens no window of its
// own (an error box, say), destroys the host after SECONDS (default 1; past
// the title screen the scene is ticking) and checks that the saver ends with
// it within 3 s. Exit code 0 when all held.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// A visible top-level window of the process `pid`, or none.
HWND WindowOf(DWORD pid) {
  struct Find {
    DWORD pid;
    HWND found;
  } find{pid, nullptr};
  EnumWindows(
      [](HWND w, LPARAM lp) -> BOOL {
        auto* f = reinterpret_cast<Find*>(lp);
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner != f->pid || !IsWindowVisible(w)) return TRUE;
        f->found = w;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&find));
  return find.found;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: preview_host SAVER.scr [SECONDS]\n");
    return 2;
  }
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"PreviewHost";
  RegisterClassW(&wc);
  constexpr int kW = 152, kH = 112;  // the size of the settings page's monitor picture
  HWND host = CreateWindowExW(0, L"PreviewHost", L"preview host", WS_POPUP | WS_VISIBLE, 40, 40, kW, kH, nullptr,
                              nullptr, wc.hInstance, nullptr);
  std::wstring cmd = L"\"" + std::wstring(argv[1]) + L"\" /p " + std::to_wstring(reinterpret_cast<uintptr_t>(host));
  STARTUPINFOW si{sizeof si};
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    std::fprintf(stderr, "cannot start the saver\n");
    return 1;
  }
  HWND child = nullptr;
  for (int i = 0; i < 200 && !child; ++i) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    child = FindWindowExW(host, nullptr, nullptr, nullptr);
    if (!child) Sleep(50);
  }
  int failures = 0;
  if (!child) {
    std::printf("no child window in the host\n");
    ++failures;
  } else {
    RECT r;
    GetClientRect(child, &r);
    std::printf("child window %ldx%ld in a %dx%d host\n", r.right, r.bottom, kW, kH);
    if (r.right != kW || r.bottom != kH) ++failures;
  }
  const int seconds = argc > 2 ? _wtoi(argv[2]) : 1;
  bool ownWindow = false;
  for (ULONGLONG until = GetTickCount64() + 1000ull * seconds; GetTickCount64() < until;) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    if (HWND w = WindowOf(pi.dwProcessId); w && !ownWindow) {
      wchar_t title[64] = {};
      GetWindowTextW(w, title, 64);
      std::printf("the saver opened a window of its own: \"%ls\"\n", title);
      ownWindow = true;
      ++failures;
    }
    Sleep(50);
  }
  if (!ownWindow) std::printf("no window of the saver's own\n");
  DestroyWindow(host);
  // The saver looks for its host four times a second; the settings page
  // starts a new preview each time it is shown, so one may not linger.
  const ULONGLONG gone = GetTickCount64();
  const DWORD waited = WaitForSingleObject(pi.hProcess, 3000);
  if (waited == WAIT_OBJECT_0) {
    std::printf("the saver ended with its host (after %llu ms)\n", GetTickCount64() - gone);
  } else {
    std::printf("the saver outlived its host by 3 s\n");
    TerminateProcess(pi.hProcess, 1);
    ++failures;
  }
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  return failures == 0 ? 0 : 1;
}
