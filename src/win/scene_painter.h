// Painting the saver's screens with GDI on an area at a whole-number scale:
// the title picture with its credits box, the course picture, and the tip
// panel (title over text, ink on parchment) at the picture's top edge, in
// the look every shell shares (saver/panel_look.h).
// Pictures go to the device with StretchDIBits, pixel for pixel blocks.
#pragma once
#include "win/win32.h"

#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "saver/geometry.h"
#include "saver/panel_look.h"

namespace lw::win {

class ScenePainter {
public:
  ScenePainter();
  ~ScenePainter();
  ScenePainter(const ScenePainter&) = delete;
  ScenePainter& operator=(const ScenePainter&) = delete;

  // The area (its origin and size, in device pixels) and the scale.
  void SetArea(Point origin, Size size, int scale);
  int Scale() const { return scale_; }

  RECT GreenRect() const;
  RECT TipRect() const;  // the title and the text memo together
  RECT TitleRect() const;

  void SetTip(std::vector<std::wstring> titleLines, std::wstring text);

  // The title screen: the picture centred, the credits in its corner.
  void PaintTitle(HDC dc) const;
  // The course picture, or a part of it (in the picture's pixels).
  void PaintPicture(HDC dc, const gfx::Surface& picture, RECT part) const;
  void PaintTip(HDC dc) const;

private:
  void PaintPanel(HDC dc, RECT r, int radius) const;
  HFONT Font(int pixels, bool bold) const;

  Point origin_;
  Size size_;
  int scale_ = 1;
  std::unique_ptr<gfx::Bitmap> title_;
  std::vector<std::wstring> tipTitle_;
  std::wstring tipText_;
};

}  // namespace lw::win
