// preview_host.exe SAVER.scr [SECONDS]: a host window as the settings page
// has one, linkwise.scr /p HWND started inside it; checks that a child
// window of the host's size appears, destroys the host after SECONDS
// (default 1; past the title screen the scene is ticking) and waits for the
// saver to end. Exit code 0 when all held.
#include <windows.h>

#include <cstdio>
#include <string>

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
  for (ULONGLONG until = GetTickCount64() + 1000ull * seconds; GetTickCount64() < until;) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    Sleep(50);
  }
  DestroyWindow(host);
  const DWORD waited = WaitForSingleObject(pi.hProcess, 15000);
  std::printf(waited == WAIT_OBJECT_0 ? "the saver ended with its host\n" : "the saver outlived its host\n");
  if (waited != WAIT_OBJECT_0) {
    TerminateProcess(pi.hProcess, 1);
    ++failures;
  }
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  return failures == 0 ? 0 : 1;
}
