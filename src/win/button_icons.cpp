/*
 * Draws a button icon with GDI into a colour bitmap and a one-bit mask and joins the two. The same
 * drawing routine runs twice with the same shapes, first in colour on black, then in black on the
 * white mask, so the opaque part of the icon is just what was drawn. Shapes are set out on a grid
 * of 16 by 16 units.
 */
#include "win/button_icons.h"

namespace lw::win {

HICON MakeButtonIcon(ButtonIcon which, int size) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made from the screen's context, because a new memory context holds a monochrome bitmap and a
  // bitmap compatible with it would have no colours.
  HBITMAP color = CreateCompatibleBitmap(screen, size, size);
  HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
  ReleaseDC(nullptr, screen);

  // The picture on black, then the mask: white (transparent) where nothing was drawn.
  HGDIOBJ old = SelectObject(dc, color);
  RECT all{0, 0, size, size};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // Pixels to one grid unit, rounded down but at least 1: size 32 gives 2, and size 24 gives 1, so
  // its shapes cover 16 pixels.
  const int u = size / 16 > 0 ? size / 16 : 1;
  auto draw = [&](HDC target, bool forMask) {
    switch (which) {
      case ButtonIcon::Ok: {
        HPEN pen = CreatePen(PS_SOLID, 3 * u, forMask ? RGB(0, 0, 0) : RGB(0x1e, 0x8c, 0x2a));
        HGDIOBJ p = SelectObject(target, pen);
        const POINT tick[] = {{3 * u, 8 * u}, {6 * u, 12 * u}, {13 * u, 3 * u}};
        Polyline(target, tick, 3);
        // The old pen goes back first, since a GDI object must not be deleted while it is selected
        // into a context.
        SelectObject(target, p);
        DeleteObject(pen);
        break;
      }
      case ButtonIcon::Cancel: {
        HPEN pen = CreatePen(PS_SOLID, 3 * u, forMask ? RGB(0, 0, 0) : RGB(0xc4, 0x22, 0x1c));
        HGDIOBJ p = SelectObject(target, pen);
        MoveToEx(target, 4 * u, 4 * u, nullptr);
        LineTo(target, 12 * u, 12 * u);
        MoveToEx(target, 12 * u, 4 * u, nullptr);
        LineTo(target, 4 * u, 12 * u);
        SelectObject(target, p);
        DeleteObject(pen);
        break;
      }
      case ButtonIcon::Test: {
        HBRUSH ball = CreateSolidBrush(forMask ? RGB(0, 0, 0) : RGB(0xf4, 0xf4, 0xf4));
        HPEN edge = CreatePen(PS_SOLID, u, forMask ? RGB(0, 0, 0) : RGB(0x70, 0x70, 0x70));
        HGDIOBJ b = SelectObject(target, ball);
        HGDIOBJ p = SelectObject(target, edge);
        Ellipse(target, 2 * u, 1 * u, 14 * u, 13 * u);
        SelectObject(target, p);
        DeleteObject(edge);
        HBRUSH tee = CreateSolidBrush(forMask ? RGB(0, 0, 0) : RGB(0xb0, 0x7a, 0x3a));
        // Takes the ball brush's place; b still holds the context's first brush, and once that is
        // back both new brushes can be deleted.
        SelectObject(target, tee);
        // Leaves the tee without an outline. A stock object needs no deletion, so it may stay
        // selected.
        SelectObject(target, GetStockObject(NULL_PEN));
        Rectangle(target, 7 * u, 13 * u, 10 * u, 16 * u);
        SelectObject(target, b);
        DeleteObject(ball);
        DeleteObject(tee);
        break;
      }
    }
  };
  draw(dc, false);
  SelectObject(dc, mask);
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  draw(dc, true);
  SelectObject(dc, old);
  DeleteDC(dc);

  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = color;
  info.hbmMask = mask;
  HICON icon = CreateIconIndirect(&info);
  // The icon has its own copies of both bitmaps, so these are deleted whether or not it could be
  // made.
  DeleteObject(color);
  DeleteObject(mask);
  return icon;
}

}  // namespace lw::win
