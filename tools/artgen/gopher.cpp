// The gopher that pops out of the cup with the ball. The cup lies at
// (18, 44) of its frame (the scene puts it 20 pixels right of the flag,
// whose hole is at 38, 89, and 45 pixels down). Frame 0: peeking out with
// the ball hidden; 6: up and throwing, the ball leaving its raised paw at
// (0, 12), where the scene puts the ball; 1..5 climb between the two.
#include "art.h"
#include "draw_util.h"
#include "palette.h"
#include "sheet.h"

namespace artgen {
namespace {

void Gopher(QPainter& p, double rise, bool throwing) {
  const QPointF hole(18, 44);
  const QPointF body = hole + QPointF(2, -4 - rise * 0.6);
  const QPointF head = hole + QPointF(2, -10 - rise);
  QColor fur = Shade(Ramp::Brown, 4);
  // Dirt thrown up round the hole.
  Blob(p, hole + QPointF(-9, 1), 5, 2.5, Shade(Ramp::Brown, 2), Ink());
  Blob(p, hole + QPointF(10, 1), 6, 2.5, Shade(Ramp::Brown, 2), Ink());
  p.save();
  p.setClipRect(QRectF(0, 0, 50, hole.y() + 1));
  Blob(p, body, 9, 4 + rise * 0.6, fur, Ink());
  if (throwing) {
    // The throwing arm reaches back over the head to the ball's spot.
    Limb(p, {body + QPointF(-5, -rise * 0.4), QPointF(6, 20), QPointF(5, 17)}, 3.5, fur, Ink());
    Blob(p, {5, 17}, 2.5, 2.5, Shade(Ramp::Brown, 6), Ink());
    Limb(p, {body + QPointF(6, -rise * 0.3), body + QPointF(13, -rise * 0.3 - 4)}, 3.5, fur, Ink());
  }
  Spot(p, body + QPointF(0, 2), 5, 2 + rise * 0.4, Shade(Ramp::Tan, 6));  // pale belly
  p.restore();
  // Head: round, ears, buck teeth, whiskers, a cheeky grin.
  Blob(p, head + QPointF(-6, -6), 2.5, 2.5, fur, Ink());
  Blob(p, head + QPointF(6, -6), 2.5, 2.5, fur, Ink());
  Blob(p, head, 8, 7, fur, Ink());
  Spot(p, head + QPointF(-3, -3), 2.5, 1.5, Shade(Ramp::Brown, 6));
  Blob(p, head + QPointF(0, 3), 4, 2.5, Shade(Ramp::Tan, 6), Ink());
  p.fillRect(QRectF(head.x() - 1, head.y() + 4, 3, 3), White());
  Line(p, head + QPointF(0.5, 4), head + QPointF(0.5, 7), Ink());
  Blob(p, head + QPointF(0, 1), 1.5, 1, Ink(), Ink());
  p.fillRect(QRectF(head.x() - 4, head.y() - 2, 2, 2), Ink());
  p.fillRect(QRectF(head.x() + 2, head.y() - 2, 2, 2), Ink());
  for (int s : {-1, 1}) {
    Line(p, head + QPointF(s * 3, 3), head + QPointF(s * 10, 1), Ink());
    Line(p, head + QPointF(s * 3, 4), head + QPointF(s * 10, 5), Ink());
  }
}

}  // namespace

QImage DrawGopher(const PictureInfo& info) {
  Sheet sheet(info);
  for (int f = 0; f < 7; ++f) Gopher(*sheet.Frame(f), f * 2.0, f == 6);
  return sheet.Take();
}

}  // namespace artgen
