#include "art.h"
#include "palette.h"
#include "pixfont.h"
#include "sheet.h"

namespace artgen {

QImage DrawTitle(const PictureSpec& spec) {
  QImage img(spec.width, spec.height(), QImage::Format_RGB32);
  img.fill(Shade(Ramp::Sky, 7));
  auto p = CrispPainter(img);
  p->fillRect(0, 300, 640, 180, Shade(Ramp::Grass, 6));
  const int w = BlockTextWidth("LINKWISE", 8);
  DrawBlockText(*p, (640 - w) / 2 + 4, 84, "LINKWISE", 8, Ink());
  DrawBlockText(*p, (640 - w) / 2, 80, "LINKWISE", 8, Shade(Ramp::Yellow, 4));
  return img;
}

QImage DrawLogo(const PictureSpec& spec) {
  QImage img(spec.width, spec.height(), QImage::Format_RGB32);
  img.fill(Shade(Ramp::Sky, 8));
  auto p = CrispPainter(img);
  p->fillRect(0, 70, spec.width, 30, Shade(Ramp::Grass, 6));
  const int w = BlockTextWidth("LINKWISE", 3);
  DrawBlockText(*p, (spec.width - w) / 2, 30, "LINKWISE", 3, Ink());
  return img;
}

}  // namespace artgen
