// dialog_owner.exe SAVER.scr: the settings dialog's owner, as Windows asks
// for it. Two windows of this process stand in for the settings page: one in
// front, one behind. "/c" alone must give a dialog owned by, and modal to,
// the one in front; "/c:HWND" one owned by the window named. Modal means the
// owner is disabled while the dialog is up and enabled again once it closes.
// Exit code 0 when every row held.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Keeps this thread's windows answering: the dialog's process disables and
// enables them with messages sent across.
void Pump(DWORD ms) {
  for (ULONGLONG until = GetTickCount64() + ms;;) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    if (GetTickCount64() >= until) return;
    Sleep(20);
  }
}

// A visible dialog of the process `pid`, or none.
HWND DialogOf(DWORD pid) {
  struct Find {
    DWORD pid;
    HWND found;
  } find{pid, nullptr};
  EnumWindows(
      [](HWND w, LPARAM lp) -> BOOL {
        auto* f = reinterpret_cast<Find*>(lp);
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        wchar_t cls[16] = {};
        GetClassNameW(w, cls, 16);
        if (owner != f->pid || !IsWindowVisible(w) || std::wstring(cls) != L"#32770") return TRUE;
        f->found = w;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&find));
  return find.found;
}

HWND MakeWindow(const wchar_t* title, int x) {
  return CreateWindowExW(0, L"OwnerCandidate", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, 40, 200, 150, nullptr,
                         nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dialog_owner SAVER.scr\n");
    return 2;
  }
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"OwnerCandidate";
  RegisterClassW(&wc);
  HWND behind = MakeWindow(L"behind", 40);
  HWND front = MakeWindow(L"in front", 300);
  const std::wstring named = std::to_wstring(reinterpret_cast<uintptr_t>(behind));
  const struct {
    std::wstring args;
    HWND owner;
    const char* name;
  } rows[] = {{L"/c", front, "the window in front"}, {L"/c:" + named, behind, "the window named"}};

  int failures = 0;
  for (const auto& row : rows) {
    SetForegroundWindow(front);
    Pump(200);
    std::wstring cmd = L"\"" + std::wstring(argv[1]) + L"\" " + row.args;
    STARTUPINFOW si{sizeof si};
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
      std::fprintf(stderr, "cannot start the saver\n");
      return 1;
    }
    HWND dialog = nullptr;
    for (int i = 0; i < 600 && !dialog; ++i) {
      Pump(50);
      dialog = DialogOf(pi.dwProcessId);
    }
    bool held = false;
    if (!dialog) {
      std::printf("%ls: no dialog\n", row.args.c_str());
    } else {
      Pump(300);
      const HWND owner = GetWindow(dialog, GW_OWNER);
      const bool disabled = !IsWindowEnabled(row.owner);
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      bool ended = false;
      for (int i = 0; i < 200 && !ended; ++i) {
        Pump(50);
        ended = WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0;
      }
      held = owner == row.owner && disabled && ended && IsWindowEnabled(row.owner);
      std::printf("%ls: owned by %s: %s; owner disabled while up: %s, enabled after: %s\n", row.args.c_str(),
                  row.name, owner == row.owner ? "yes" : "no", disabled ? "yes" : "no",
                  ended && IsWindowEnabled(row.owner) ? "yes" : "no");
    }
    if (!held) ++failures;
    if (WaitForSingleObject(pi.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
  DestroyWindow(front);
  DestroyWindow(behind);
  return failures == 0 ? 0 : 1;
}
