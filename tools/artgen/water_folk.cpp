// What lives in the pond: the sea monster that comes to hear the pipes, the
// periscope, and the alligator that carries a lost ball back.
#include "art.h"
#include "draw_util.h"
#include "palette.h"
#include "sheet.h"

#include <cmath>

namespace artgen {
namespace {

void Ripple(QPainter& p, QPointF c, double w) {
  Line(p, c + QPointF(-w, 0), c + QPointF(w, 0), Shade(Ramp::Sky, 11));
  Line(p, c + QPointF(-w * 0.6, 2), c + QPointF(w * 0.6, 2), Shade(Ramp::Water, 7));
}

QColor Scale(int s) { return Shade(Ramp::Green, s); }

}  // namespace

QImage DrawNessie(const PictureInfo& info) {
  // Humps and a long neck rising out of the water (waterline at y 90), the
  // head turned to the right where the piper stands; she sways to the tune.
  Sheet sheet(info);
  const double water = 90;
  for (int f = 0; f < 4; ++f) {
    auto p = sheet.Frame(f);
    const double sway = (f == 1) ? 4 : (f == 3 ? -4 : 0);
    const double nod = (f == 2) ? 4 : 0;
    // Tail tip and two humps.
    auto hump = [&](double x, double w, double h) {
      QPainterPath a;
      a.moveTo(x - w, water);
      a.cubicTo(x - w, water - h * 1.3, x + w, water - h * 1.3, x + w, water);
      a.closeSubpath();
      Shape(*p, a, Scale(3), Ink());
      Spot(*p, {x - w * 0.3, water - h * 0.7}, w * 0.3, h * 0.18, Scale(5));
      Ripple(*p, {x, water + 1}, w + 4);
    };
    QPainterPath tail;
    tail.moveTo(6, water);
    tail.quadTo(2 + sway * 0.5, water - 14, 12 + sway * 0.5, water - 18);
    tail.quadTo(12, water - 8, 20, water);
    tail.closeSubpath();
    Shape(*p, tail, Scale(3), Ink());
    hump(36, 12, 14 + (f % 2) * 2);
    hump(66, 14, 18 - (f % 2) * 2);
    // The neck: a thick curve up to the head.
    const QPointF base(100, water), mid(96 + sway, 46), top(112 + sway, 18 + nod);
    QPainterPath neck;
    neck.moveTo(base + QPointF(-12, 0));
    neck.cubicTo(mid + QPointF(-14, 10), mid + QPointF(-8, -14), top + QPointF(-6, 0));
    neck.lineTo(top + QPointF(6, 4));
    neck.cubicTo(mid + QPointF(8, -6), mid + QPointF(8, 14), base + QPointF(12, 0));
    neck.closeSubpath();
    Shape(*p, neck, Scale(3), Ink());
    p->save();
    p->setClipPath(neck);
    // Pale belly down the front of the neck.
    QPainterPath belly;
    belly.moveTo(base + QPointF(4, 0));
    belly.cubicTo(mid + QPointF(4, 14), mid + QPointF(6, -6), top + QPointF(6, 6));
    belly.lineTo(top + QPointF(12, 6));
    belly.lineTo(base + QPointF(14, 0));
    belly.closeSubpath();
    p->setPen(Qt::NoPen);
    p->setBrush(Shade(Ramp::Olive, 4));
    p->drawPath(belly);
    p->restore();
    Ripple(*p, base + QPointF(0, 1), 16);
    // Head with a smile, nostrils, a friendly eye and two little horns.
    const QPointF h = top + QPointF(4, -4);
    Blob(*p, h + QPointF(-4, -9), 2, 4, Shade(Ramp::Olive, 3), Ink());
    Blob(*p, h + QPointF(2, -9), 2, 4, Shade(Ramp::Olive, 3), Ink());
    Blob(*p, h, 10, 8, Scale(3), Ink());
    Blob(*p, h + QPointF(12, 3), 9, 6, Scale(4), Ink());
    Spot(*p, h + QPointF(-3, -4), 3, 2, Scale(6));
    Blob(*p, h + QPointF(-1, -2), 3.5, 3.5, White(), Ink());
    p->fillRect(QRectF(h.x() + (f == 3 ? -1 : 0), h.y() - 3, 2, 3), Ink());
    if (f == 2) Line(*p, h + QPointF(-4, -2), h + QPointF(2, -2), Ink());  // a blink
    p->fillRect(QRectF(h.x() + 17, h.y() + 1, 1.5, 1.5), Ink());
    Line(*p, h + QPointF(6, 6), h + QPointF(18, 6), Ink());
    Line(*p, h + QPointF(18, 6), h + QPointF(20, 4), Ink());
  }
  return sheet.Take();
}

QImage DrawPeriscope(const PictureInfo& info) {
  // 0, 1 coming in (looking right, wake behind); 2, 3 stopped and looking
  // about; 4, 5 going back (looking left).
  Sheet sheet(info);
  const double water = 44;
  for (int f = 0; f < 6; ++f) {
    auto p = sheet.Frame(f);
    const double x = 25;
    const int look = f <= 1 ? 1 : (f >= 4 ? -1 : 0);
    const double rise = f == 1 ? 2 : (f == 3 ? -2 : 0);
    p->fillRect(QRectF(x - 3.5, 14 + rise, 7, water - 13 - rise), Ink());
    p->fillRect(QRectF(x - 2.5, 15 + rise, 5, water - 15 - rise), Shade(Ramp::Steel, 4));
    p->fillRect(QRectF(x - 1.5, 15 + rise, 1, water - 15 - rise), Shade(Ramp::Steel, 6));
    for (double y = 22 + rise; y < water - 2; y += 7) Line(*p, {x - 2.5, y}, {x + 2, y}, Shade(Ramp::Steel, 2));
    // The head: a box with the lens on the side it looks to.
    const QPointF hc(x + look * 3, 11 + rise);
    QPainterPath head;
    head.addRoundedRect(QRectF(hc.x() - 7, hc.y() - 5, 14, 10), 3, 3);
    Shape(*p, head, Shade(Ramp::Steel, 4), Ink());
    if (look != 0) {
      Blob(*p, hc + QPointF(look * 6, 0), 2.5, 3.5, Shade(Ramp::Sky, 8), Ink());
      Spot(*p, hc + QPointF(look * 6 - 0.5, -1.5), 1, 1, White());
    } else {
      Blob(*p, hc, 4, 4, Shade(Ramp::Sky, 8), Ink());
      Spot(*p, hc + QPointF(-1.5, -1.5), 1.5, 1.5, White());
      if (f == 3) Line(*p, hc + QPointF(-4, 0), hc + QPointF(4, 0), Ink());  // the blink
    }
    Spot(*p, hc + QPointF(-4, -3), 2, 1, Shade(Ramp::Steel, 7));
    // Wake: foam at the waterline, a trail behind when moving.
    Ripple(*p, {x, water + 1}, 9);
    if (look != 0) {
      for (int i = 1; i <= 3; ++i)
        Line(*p, {x - look * (6 + i * 5.0), water + (i % 2)}, {x - look * (9 + i * 5.0), water + (i % 2)},
             Shade(Ramp::Sky, 11));
      Blob(*p, {x - look * 6.0, water - 1}, 2.5, 1.5, Shade(Ramp::Sky, 11), Shade(Ramp::Sky, 6));
    }
  }
  return sheet.Take();
}

QImage DrawGator(const PictureInfo& info) {
  // Swims in with its snout at the right. The ball rides at (110, 40 - 4f)
  // of frame f (its top-left corner), so the jaws open around that point
  // as the head rises; 4 is the head up with the jaws shut, for swimming
  // off after the ball has been played.
  Sheet sheet(info);
  const double water = 58;
  for (int f = 0; f < 5; ++f) {
    auto p = sheet.Frame(f);
    const int lift = f == 4 ? 3 : f;
    const QPointF ball(113.5, 43.5 - 4 * lift);
    const double gape = f == 4 ? 0 : 5.5;
    const QColor hide = Shade(Ramp::Olive, 3), dark = Shade(Ramp::Olive, 2), light = Shade(Ramp::Olive, 5);
    // The long back, with a row of scutes, and the tail tip.
    QPainterPath back;
    back.moveTo(0, water);
    back.cubicTo(10, water - 10, 50, water - 16, 92, water - 12 - lift * 2);
    back.lineTo(96, water);
    back.closeSubpath();
    Shape(*p, back, hide, Ink());
    Spot(*p, {48, water - 10}, 24, 2.5, light);
    for (int i = 0; i < 7; ++i) {
      const double x = 14 + i * 11;
      const double y = water - 9 - (i > 0 && i < 6 ? 3 : 0) - (i > 4 ? lift : 0);
      Poly(*p, QPolygonF({{x - 3.5, y + 3}, {x, y - 3}, {x + 3.5, y + 3}}), dark, Ink());
    }
    // The head: a broad skull behind the jaws, the eye on a bump.
    const QPointF hinge(98, ball.y() + 2);
    // The neck joins the raised head to the body in the water.
    Poly(*p, QPolygonF({{80, water}, hinge + QPointF(-12, 4), hinge + QPointF(6, 8), {108, water}}), hide, Ink());
    Spot(*p, {94, water - 4}, 10, 3, dark);
    Blob(*p, hinge + QPointF(-2, 2), 13, 10, hide, Ink());
    QPolygonF lower({hinge + QPointF(-6, 6), hinge + QPointF(0, 1), ball + QPointF(-2, gape),
                     ball + QPointF(22, gape), ball + QPointF(24, gape + 3), ball + QPointF(20, gape + 6),
                     ball + QPointF(-4, gape + 8), hinge + QPointF(-6, 12)});
    Poly(*p, lower, hide, Ink());
    Line(*p, ball + QPointF(-2, gape + 6), ball + QPointF(18, gape + 5), Shade(Ramp::Cream, 3));
    if (gape > 0) {
      // The pink inside of the mouth, teeth along both jaws.
      Poly(*p, QPolygonF({hinge + QPointF(0, 1), ball + QPointF(21, -gape + 1), ball + QPointF(21, gape)}),
           Shade(Ramp::Pink, 4), Shade(Ramp::Pink, 2));
      for (int i = 0; i < 4; ++i) {
        const double tx = ball.x() + 3 + i * 4.5;
        Poly(*p, QPolygonF({{tx, ball.y() - gape}, {tx + 1.5, ball.y() - gape + 3}, {tx + 3, ball.y() - gape}}), White(), Ink());
        Poly(*p, QPolygonF({{tx + 1, ball.y() + gape}, {tx + 2.5, ball.y() + gape - 3}, {tx + 4, ball.y() + gape}}), White(), Ink());
      }
    }
    QPolygonF upper({hinge + QPointF(-8, -8), hinge + QPointF(2, -7), ball + QPointF(-2, -gape - 6),
                     ball + QPointF(20, -gape - 4), ball + QPointF(25, -gape - 1), ball + QPointF(23, -gape + 1),
                     ball + QPointF(-2, -gape), hinge + QPointF(0, 0), hinge + QPointF(-8, 0)});
    Poly(*p, upper, hide, Ink());
    Line(*p, ball + QPointF(0, -gape - 5), ball + QPointF(18, -gape - 3.5), light);
    if (gape == 0)
      for (int i = 0; i < 3; ++i) {  // teeth peeking out of the shut jaws
        const double tx = ball.x() + 4 + i * 6;
        Poly(*p, QPolygonF({{tx, ball.y()}, {tx + 1.5, ball.y() + 3}, {tx + 3, ball.y()}}), White(), Ink());
      }
    Blob(*p, ball + QPointF(22, -gape - 4), 2.5, 2, hide, Ink());
    p->fillRect(QRectF(ball.x() + 21, ball.y() - gape - 5, 1.5, 1.5), Ink());
    const QPointF eye = hinge + QPointF(-1, -10);
    Blob(*p, eye, 6, 5, hide, Ink());
    Blob(*p, eye + QPointF(1, -1), 3.5, 3.5, Shade(Ramp::Yellow, 5), Ink());
    p->fillRect(QRectF(eye.x() + 1, eye.y() - 3.5, 1.5, 5), Ink());
    Line(*p, eye + QPointF(-4, -4), eye + QPointF(3, -5.5), Ink());  // a sly brow
    // Ripples where it meets the water.
    Ripple(*p, {48, water + 1}, 46);
    Ripple(*p, {hinge.x() + 4, water + 1}, 14);
  }
  return sheet.Take();
}

}  // namespace artgen
