/*
 * Draws the title screen, the course picture and the tip panel with GDI on whatever device context
 * the caller passes, be it a window or a canvas. SetArea sets the origin, size and scale from
 * which the rectangles, fonts and pen widths are worked out at each call, so it comes before any
 * painting. SetTip only stores the texts, and they show at the next PaintTip. The picture and the
 * panel overlap on the screen, and keeping the one from painting over the other is left to the
 * caller's clipping.
 */
#include "win/scene_painter.h"

#include <memory>

#include "saver/layout.h"
#include "sprite/resource_bitmap.h"
#include "win/wide.h"

namespace lw::win {
namespace {

using namespace look;

constexpr COLORREF Ref(Colour c) { return RGB(c.r, c.g, c.b); }
// From the frame to the text: the padding and the margin.
constexpr int kInset = kPadding + kMargin;

RECT At(Point p, Size s) { return RECT{p.x, p.y, p.x + s.width, p.y + s.height}; }
Size Times(Size s, int k) { return {s.width * k, s.height * k}; }

// The surface's 0x00RRGGBB rows, top row first, are a top-down 32-bit DIB.
void Blit(HDC dc, const gfx::Surface& s, RECT part, int x, int y, int scale) {
  const int w = part.right - part.left, h = part.bottom - part.top;
  // Clamping a changed rectangle to the picture can leave it empty or inverted, and a negative
  // extent would make StretchDIBits mirror the image.
  if (w <= 0 || h <= 0) return;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  // The full surface width, even for a narrow part, because it tells GDI how far apart the rows
  // lie.
  bi.bmiHeader.biWidth = s.Width();
  bi.bmiHeader.biHeight = -h;  // only the rows of the part: no bottom-up origin to get wrong
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = kBiRgb;
  // Pixels are repeated and not blended, so a whole-number scale gives sharp blocks.
  SetStretchBltMode(dc, COLORONCOLOR);
  // The source y is 0 because the bits already start at the part's top row. For part {10, 20, 30,
  // 50} at x = 100, y = 50 and scale 3, the 20 by 30 pixels go to (130, 110) as 60 by 90.
  StretchDIBits(dc, x + part.left * scale, y + part.top * scale, w * scale, h * scale, part.left, 0, w, h,
                s.Row(part.top), &bi, DIB_RGB_COLORS, kSrcCopy);
}

}  // namespace

ScenePainter::ScenePainter() {
  try {
    title_ = LoadResourceBitmap("TITLE");
  } catch (const std::exception&) {
    // No title picture: the title screen stays black.
  }
}

ScenePainter::~ScenePainter() = default;

void ScenePainter::SetArea(Point origin, Size size, int scale) {
  origin_ = origin;
  size_ = size;
  scale_ = scale < 1 ? 1 : scale;
}

RECT ScenePainter::GreenRect() const {
  // The sizes are scaled before the layout, which works in device pixels relative to the area; the
  // origin is added afterwards.
  const CourseLayout l = LayOutCourse(size_, Times(kSceneSize, scale_), Times(kTipTitleSize, scale_));
  return At({origin_.x + l.green.x, origin_.y + l.green.y}, Times(kSceneSize, scale_));
}

RECT ScenePainter::TitleRect() const {
  const CourseLayout l = LayOutCourse(size_, Times(kSceneSize, scale_), Times(kTipTitleSize, scale_));
  return At({origin_.x + l.tipTitle.x, origin_.y + l.tipTitle.y}, Times(kTipTitleSize, scale_));
}

RECT ScenePainter::TipRect() const {
  RECT r = TitleRect();
  // The text lies directly under the title at the same width, so only the bottom edge moves.
  r.bottom += kTipTextSize.height * scale_;
  return r;
}

void ScenePainter::SetTip(std::vector<std::wstring> titleLines, std::wstring text) {
  tipTitle_ = std::move(titleLines);
  tipText_ = std::move(text);
}

HFONT ScenePainter::Font(int pixels, bool bold) const {
  // A negative height asks for the character height without the internal leading: 16 pixels at
  // scale 2 pass -32. The caller owns the font and deletes it once it is selected out.
  return CreateFontW(-pixels * scale_, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_ROMAN,
                     L"Georgia");
}

void ScenePainter::PaintPanel(HDC dc, RECT r, int radius) const {
  HBRUSH fill = CreateSolidBrush(Ref(kParchment));
  // PS_INSIDEFRAME keeps a thick frame wholly within r, so nothing spills past the rectangle the
  // caller reckons with.
  HPEN pen = CreatePen(PS_INSIDEFRAME, kFrameWidth * scale_, Ref(kFrame));
  HGDIOBJ oldBrush = SelectObject(dc, fill);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  if (radius > 0) {
    // RoundRect takes the whole corner ellipse, hence the doubling: radius 6 at scale 2 passes 24
    // for a 12-pixel corner.
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 2 * radius * scale_, 2 * radius * scale_);
  } else {
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
  }
  // GDI does not delete a pen or brush that is still selected, so the old ones go back first.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(fill);
  DeleteObject(pen);
}

void ScenePainter::PaintTitle(HDC dc) const {
  // Without the picture the credits are left out as well.
  if (!title_) return;
  const Size credits = Times(kCreditsSize, scale_);
  const TitleLayout l = LayOutTitle(size_, credits, scale_);
  const gfx::Surface& s = title_->Pixels();
  Blit(dc, s, RECT{0, 0, s.Width(), s.Height()}, origin_.x + l.title.x, origin_.y + l.title.y, scale_);
  RECT box = At({origin_.x + l.credits.x, origin_.y + l.credits.y}, credits);
  PaintPanel(dc, box, kCornerRadius);
  HFONT font = Font(kCreditsPixels, false);
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Ref(kInk));
  // Shrunk only after the panel is drawn, so the frame keeps its full size and the words wrap
  // inside the margin.
  InflateRect(&box, -kCreditsMargin * scale_, -kCreditsMargin * scale_);
  DrawTextW(dc, Widen(kCreditsText).c_str(), -1, &box, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  DeleteObject(font);
}

void ScenePainter::PaintPicture(HDC dc, const gfx::Surface& picture, RECT part) const {
  const RECT g = GreenRect();
  // The part stays in picture pixels; Blit scales its offset from the green's corner.
  Blit(dc, picture, part, g.left, g.top, scale_);
}

void ScenePainter::PaintTip(HDC dc) const {
  const RECT all = TipRect();
  // The panel is drawn off the screen first, so it never flickers.
  const int w = all.right - all.left, h = all.bottom - all.top;
  HDC mem = CreateCompatibleDC(dc);
  // Made from dc and not from mem, because a new memory context holds a monochrome bitmap and
  // would yield another.
  HBITMAP bmp = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ oldBmp = SelectObject(mem, bmp);
  RECT local{0, 0, w, h};
  // Square corners: the picture under the panel is not drawn.
  PaintPanel(mem, local, 0);
  HPEN rule = CreatePen(PS_SOLID, kRuleWidth * scale_, Ref(kRule));
  HGDIOBJ oldPen = SelectObject(mem, rule);
  // The rule marks the border between title and text, and both text boxes are measured from it.
  const int ruleY = kTipTitleSize.height * scale_;
  MoveToEx(mem, kFrameWidth * scale_, ruleY, nullptr);
  LineTo(mem, w - kFrameWidth * scale_, ruleY);
  SelectObject(mem, oldPen);
  DeleteObject(rule);
  SetBkMode(mem, TRANSPARENT);

  HFONT titleFont = Font(kTipTitlePixels, true);
  HGDIOBJ oldFont = SelectObject(mem, titleFont);
  SetTextColor(mem, Ref(kTitleInk));
  std::wstring title;
  // DrawTextW breaks at each newline, so lines "A" and "B" become "A\nB"; an empty list draws
  // nothing.
  for (std::size_t i = 0; i < tipTitle_.size(); ++i) title += (i ? L"\n" : L"") + tipTitle_[i];
  RECT tr{kInset * scale_, 4 * scale_, w - kInset * scale_, ruleY};
  DrawTextW(mem, title.c_str(), -1, &tr, DT_CENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(mem, oldFont);
  DeleteObject(titleFont);

  HFONT textFont = Font(kTipTextPixels, false);
  // The result is not kept: oldFont already holds the context's original font, which is put back
  // below.
  SelectObject(mem, textFont);
  SetTextColor(mem, Ref(kInk));
  std::wstring text = tipText_;
  RECT xr{kInset * scale_, ruleY + 3 * scale_, w - kInset * scale_, h - 4 * scale_};
  // Text that does not fit is cut at the bottom of xr, so it cannot run over the frame.
  DrawTextW(mem, text.c_str(), -1, &xr, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(mem, oldFont);
  DeleteObject(textFont);

  BitBlt(dc, all.left, all.top, w, h, mem, 0, 0, kSrcCopy);
  // The bitmap must be out of the context before it can be deleted.
  SelectObject(mem, oldBmp);
  DeleteObject(bmp);
  DeleteDC(mem);
}

}  // namespace lw::win
