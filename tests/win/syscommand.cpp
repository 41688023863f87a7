// syscommand.exe: sends the saver's window what Windows sends a running
// screen saver, the window menu's Close and another start of the saver, and
// prints what it answered. A saver that obeys either one ends (Close) or lets
// the system start another saver (Screen save).
#include <windows.h>

#include <cstdio>

int main() {
  HWND saver = FindWindowW(L"LinkwiseScene", nullptr);
  if (!saver) {
    std::fprintf(stderr, "no saver window\n");
    return 1;
  }
  const struct {
    WPARAM command;
    const char* name;
  } commands[] = {{SC_SCREENSAVE, "screen save"}, {SC_CLOSE, "close"}};
  for (const auto& c : commands) {
    DWORD_PTR answer = 1;
    SendMessageTimeoutW(saver, WM_SYSCOMMAND, c.command, 0, SMTO_ABORTIFHUNG, 5000, &answer);
    std::printf("%s: %lu\n", c.name, static_cast<unsigned long>(answer));
  }
  return 0;
}
