// screen_probe.exe X Y W H: prints how many pixels of that screen area are
// black, and a hash of the area, so a script can tell black from the course
// and a moving scene from a still one.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: screen_probe X Y W H\n");
    return 2;
  }
  const int x = std::atoi(argv[1]), y = std::atoi(argv[2]), w = std::atoi(argv[3]), h = std::atoi(argv[4]);
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof bi.bmiHeader, w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, w, h, screen, x, y, SRCCOPY);
  GdiFlush();
  const auto* p = static_cast<const uint32_t*>(bits);
  long black = 0;
  uint64_t hash = 1469598103934665603ull;
  for (long i = 0; i < static_cast<long>(w) * h; ++i) {
    const uint32_t c = p[i] & 0xFFFFFF;
    black += c == 0;
    hash = (hash ^ c) * 1099511628211ull;
  }
  std::printf("black %ld of %ld hash %016llx\n", black, static_cast<long>(w) * h, static_cast<unsigned long long>(hash));
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return 0;
}
