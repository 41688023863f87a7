#include "art.h"
#include "palette.h"
#include "sheet.h"

namespace artgen {

// A flat stand-in: one outlined blob per frame, its colour stepping with the
// frame so that animation shows, and a bar whose length is the frame number.
QImage DrawPlaceholder(const PictureSpec& spec) {
  Sheet sheet(spec);
  const Ramp ramps[] = {Ramp::Red, Ramp::Blue, Ramp::Yellow, Ramp::Purple, Ramp::Teal, Ramp::Orange};
  const Ramp r = ramps[spec.name.size() % 6];
  for (int i = 0; i < sheet.frames(); ++i) {
    auto p = sheet.Frame(i);
    const int w = sheet.width(), h = sheet.frameHeight();
    p->setPen(Ink());
    p->setBrush(Shade(r, 2 + i % 4));
    p->drawEllipse(w / 6, h / 6, w * 2 / 3, h * 2 / 3);
    p->fillRect(2, h - 4, std::min(w - 4, 2 + i * 3), 2, Ink());
  }
  return sheet.Take();
}

}  // namespace artgen
