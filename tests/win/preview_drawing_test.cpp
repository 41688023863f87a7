// The preview's drawing, in this process: under Wine another process's child
// window is not drawn on the screen, so the window is made here and its
// pixels are read back. Needs a display.
#include <gtest/gtest.h>

#include <vector>

#include "saver/settings.h"
#include "win/scene_window.h"
#include "bitmap_resources.h"

namespace lw::win {
namespace {

struct Probe {
  HWND child = nullptr;
  SIZE childSize{};
  std::vector<uint32_t> pixels;
};
Probe* probe = nullptr;

// Reads the preview's client area, then takes the host away.
LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_TIMER) {
    KillTimer(hwnd, 1);
    probe->child = FindWindowExW(hwnd, nullptr, L"LinkwiseScene", nullptr);
    if (probe->child) {
      RECT r;
      GetClientRect(probe->child, &r);
      probe->childSize = {r.right, r.bottom};
      HDC dc = GetDC(probe->child);
      HDC mem = CreateCompatibleDC(dc);
      BITMAPINFO bi{};
      bi.bmiHeader = {sizeof bi.bmiHeader, r.right, -r.bottom, 1, 32, 0, 0, 0, 0, 0, 0};
      void* bits = nullptr;
      HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
      HGDIOBJ old = SelectObject(mem, bmp);
      BitBlt(mem, 0, 0, r.right, r.bottom, dc, 0, 0, kSrcCopy);
      GdiFlush();
      const auto* p = static_cast<const uint32_t*>(bits);
      probe->pixels.assign(p, p + static_cast<std::size_t>(r.right) * r.bottom);
      SelectObject(mem, old);
      DeleteObject(bmp);
      DeleteDC(mem);
      ReleaseDC(probe->child, dc);
    }
    DestroyWindow(hwnd);
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

TEST(PreviewWindow, FillsItsParentWithTheShrunkCourseAndEndsWithIt) {
  static const bool registered = (res::RegisterBitmaps(), true);
  (void)registered;
  WNDCLASSW wc{};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"PreviewHost";
  RegisterClassW(&wc);
  constexpr int kW = 320, kH = 240;
  HWND host = CreateWindowExW(0, L"PreviewHost", L"host", WS_POPUP | WS_VISIBLE, 0, 0, kW, kH, nullptr, nullptr,
                              wc.hInstance, nullptr);
  ASSERT_TRUE(host);
  Probe pr;
  probe = &pr;
  // After the title screen (7 s) and a few ticks of the course.
  SetTimer(host, 1, 9000, nullptr);
  Settings settings;  // the tips lie beside the test, in the program's folder
  SceneWindow preview(WindowKind::Preview, settings, host);
  const DWORD start = GetTickCount();
  ASSERT_TRUE(preview.Run());  // returns once the host has gone
  EXPECT_LT(GetTickCount() - start, 20000u);
  ASSERT_TRUE(pr.child);
  EXPECT_EQ(pr.childSize.cx, kW);
  EXPECT_EQ(pr.childSize.cy, kH);
  ASSERT_EQ(pr.pixels.size(), static_cast<std::size_t>(kW) * kH);
  // The course fills the preview: each corner block holds colour, not black.
  const POINT corners[] = {{0, 0}, {kW - 16, 0}, {0, kH - 16}, {kW - 16, kH - 16}};
  for (const POINT c : corners) {
    int lit = 0;
    for (int y = c.y; y < c.y + 16; ++y)
      for (int x = c.x; x < c.x + 16; ++x) lit += (pr.pixels[static_cast<std::size_t>(y) * kW + x] & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 200) << "corner " << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace lw::win
