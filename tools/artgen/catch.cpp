// What the fishing line brings up: the ball, five silly catches, and the
// splash of one thrown back. Each hangs from the hook at the middle of the
// frame's top edge.
#include "art.h"
#include "draw_util.h"
#include "palette.h"
#include "sheet.h"

#include <cmath>

namespace artgen {
namespace {

// Paints the seven 40 by 40 frames of the CATCH sheet, one block per frame, in the order the sheet
// numbers them. Frames 0 to 5 start with Hook, so the catch painted next covers part of the line's
// end, and some finish with Drips below it. Frame 6 has no hook, only water.
const QPointF kHook{20, 2};

// The arc's box is centred on the given point, so the bend reaches 2 below it. Qt counts arc
// angles in sixteenths of a degree, counter-clockwise from three o'clock: this one runs from the
// left, under the point, to just past the right.
void Hook(QPainter& p, QPointF to) {
  Line(p, {20, 0}, to, Shade(Ramp::Gray, 12));
  p.setPen(QPen(Shade(Ramp::Steel, 4), 1));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(to.x() - 2, to.y() - 2, 4, 4), 180 * 16, 200 * 16);
}

// The middle drop hangs 2 lower than its neighbours: c (20, 28) with spread 4 gives drops at (16,
// 30), (20, 32) and (24, 30).
void Drips(QPainter& p, QPointF c, double spread) {
  for (int i = -1; i <= 1; ++i) Blob(p, c + QPointF(i * spread, 4 + std::abs(i) * -2), 1, 1.5, Shade(Ramp::Sky, 10), Shade(Ramp::Blue, 3));
}

}  // namespace

QImage DrawCatch(const PictureInfo& info) {
  Sheet sheet(info);
  {  // the ball
    auto p = sheet.Frame(0);
    Hook(*p, {20, 8});
    Blob(*p, {20, 13}, 3.5, 3.5, Shade(Ramp::Gray, 14), Ink());
    Spot(*p, {19, 12}, 1.2, 1, White());
    Drips(*p, {20, 17}, 3);
  }
  {  // an old boot
    auto p = sheet.Frame(1);
    Hook(*p, {20, 6});
    QPainterPath boot;
    boot.moveTo(14, 6);
    boot.lineTo(24, 6);
    boot.lineTo(24, 22);
    boot.quadTo(34, 22, 34, 28);
    boot.lineTo(12, 28);
    boot.closeSubpath();
    Shape(*p, boot, Shade(Ramp::Brown, 2), Ink());
    Line(*p, {12, 27}, {34, 27}, Shade(Ramp::Gray, 2), 2);
    for (int y = 10; y < 20; y += 4) Line(*p, QPointF(17, y), QPointF(22, y), Shade(Ramp::Cream, 3));
    Line(*p, {28, 30}, {31, 34}, Shade(Ramp::Green, 3));  // weed trailing
    Drips(*p, {22, 30}, 5);
  }
  {  // a fish
    auto p = sheet.Frame(2);
    Hook(*p, {20, 6});
    Blob(*p, {20, 18}, 6, 11, Shade(Ramp::Teal, 4), Ink());
    Poly(*p, QPolygonF({{20, 28}, {14, 36}, {26, 36}}), Shade(Ramp::Teal, 3), Ink());
    Spot(*p, {18, 14}, 2, 4, Shade(Ramp::Teal, 6));
    Blob(*p, {22, 11}, 1.5, 1.5, White(), Ink());
    Line(*p, {17, 20}, {23, 20}, Shade(Ramp::Teal, 2));
  }
  {  // a tin can
    auto p = sheet.Frame(3);
    Hook(*p, {20, 6});
    // The ink rectangle is one unit larger on each side than the steel one over it, which leaves
    // the outline.
    p->fillRect(QRectF(13, 9, 14, 18), Ink());
    p->fillRect(QRectF(14, 10, 12, 16), Shade(Ramp::Steel, 5));
    p->fillRect(QRectF(14, 14, 12, 7), Shade(Ramp::Red, 4));
    Line(*p, {16, 10}, {16, 25}, Shade(Ramp::Steel, 7));
    Drips(*p, {20, 28}, 4);
  }
  {  // a clump of weed
    auto p = sheet.Frame(4);
    Hook(*p, {20, 6});
    for (int i = -3; i <= 3; ++i) {
      QPainterPath w;
      w.moveTo(20, 7);
      // The odd strands end 3 further out than the even ones' spacing; the outermost end at x 5
      // and 35, inside the frame.
      w.cubicTo(20 + i * 3, 14, 20 + i * 5, 22, 20 + i * 4 + (i % 2) * 3, 32);
      p->setPen(QPen(Ink(), 3));
      p->setBrush(Qt::NoBrush);
      p->drawPath(w);
      // For a negative odd i, i & 1 is still 1, so the shade stays 3 or 4.
      p->setPen(QPen(Shade(Ramp::Green, 3 + (i & 1)), 1));
      p->drawPath(w);
    }
  }
  {  // a teapot
    auto p = sheet.Frame(5);
    Hook(*p, {20, 6});
    Blob(*p, {20, 18}, 9, 8, Shade(Ramp::Cream, 4), Ink());
    Limb(*p, {{28, 18}, {34, 12}}, 2.5, Shade(Ramp::Cream, 4), Ink());
    p->setPen(QPen(Ink(), 3));
    p->setBrush(Qt::NoBrush);
    p->drawArc(QRectF(8, 12, 6, 10), 90 * 16, 180 * 16);
    Blob(*p, {20, 10}, 4, 2, Shade(Ramp::Blue, 4), Ink());
    Spot(*p, {16, 15}, 2, 2, Shade(Ramp::Blue, 5));
    Drips(*p, {20, 27}, 4);
  }
  {  // the splash of a catch thrown back
    auto p = sheet.Frame(6);
    for (int i = -3; i <= 3; ++i) {
      // The middle jet peaks at y 5, the outer ones at y 20.
      const QPointF top(20 + i * 4.5, 20 - (3 - std::abs(i)) * 5);
      Limb(*p, {QPointF(20 + i * 2.0, 34), top}, 2, Shade(Ramp::Sky, 10), Shade(Ramp::Blue, 3));
      Blob(*p, top + QPointF(i, -3), 1.5, 1.8, Shade(Ramp::Sky, 11), Shade(Ramp::Blue, 3));
    }
    p->setPen(QPen(Shade(Ramp::Sky, 11), 1));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(QPointF(20, 35), 16, 3.5);
  }
  return sheet.Take();
}

}  // namespace artgen
