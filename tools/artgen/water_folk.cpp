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

QImage DrawNessie(const PictureSpec& spec) {
  // Humps and a long neck rising out of the water (waterline at y 90), the
  // head turned to the right where the piper stands; she sways to the tune.
  Sheet sheet(spec);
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

QImage DrawPeriscope(const PictureSpec& spec) {
  // 0, 1 coming in (looking right, wake behind); 2, 3 stopped and looking
  // about; 4, 5 going back (looking left).
  Sheet sheet(spec);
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

QImage DrawGator(const PictureSpec& spec) {
  // Swims in with its snout at the right. The ball rides at (110, 40 - 4f)
  // of frame f (its top-left corner), so the jaws open around that point;
  // 4 is the jaws shut, for swimming off after the ball has been played.
  Sheet sheet(spec);
  const double water = 56;
  for (int f = 0; f < 5; ++f) {
    auto p = sheet.Frame(f);
    const int lift = f == 4 ? 3 : f;
    const QPointF ball(113.5, 43.5 - 4 * lift);
    const double gape = f == 4 ? 0 : 5;
    // Back, with ridges, mostly under water.
    QPainterPath back;
    back.moveTo(8, water);
    back.cubicTo(20, water - 9, 70, water - 12, 96, water - 6 - lift * 3);
    back.lineTo(100, water);
    back.closeSubpath();
    Shape(*p, back, Shade(Ramp::Olive, 2), Ink());
    for (int i = 0; i < 6; ++i) {
      const double x = 22 + i * 12;
      const double y = water - 8 - (i > 0 && i < 5 ? 2 : 0);
      Poly(*p, QPolygonF({{x - 3, y + 2}, {x, y - 3}, {x + 3, y + 2}}), Shade(Ramp::Olive, 3), Ink());
    }
    // Head and jaws around the ball.
    const QPointF hinge(96, ball.y() + 1);
    QPolygonF upper({hinge + QPointF(-4, -6), ball + QPointF(-4, -gape - 5), ball + QPointF(24, -gape - 2),
                     ball + QPointF(26, -gape + 1), ball + QPointF(-3, -gape + 0), hinge + QPointF(0, 0)});
    QPolygonF lower({hinge + QPointF(0, 2), ball + QPointF(-3, gape + 0), ball + QPointF(22, gape + 1),
                     ball + QPointF(22, gape + 4), ball + QPointF(-4, gape + 6), hinge + QPointF(-4, 10)});
    Poly(*p, lower, Shade(Ramp::Olive, 3), Ink());
    if (gape > 0) {
      // Pink mouth and teeth.
      Poly(*p, QPolygonF({hinge + QPointF(0, 1), ball + QPointF(20, -gape + 2), ball + QPointF(20, gape)}),
           Shade(Ramp::Pink, 4), Shade(Ramp::Pink, 2));
      for (int i = 0; i < 4; ++i) {
        const double tx = ball.x() + 2 + i * 5;
        Poly(*p, QPolygonF({{tx, ball.y() - gape}, {tx + 1.5, ball.y() - gape + 3}, {tx + 3, ball.y() - gape}}), White(), Ink());
        Poly(*p, QPolygonF({{tx + 1, ball.y() + gape + 1}, {tx + 2.5, ball.y() + gape - 2}, {tx + 4, ball.y() + gape + 1}}), White(), Ink());
      }
    }
    Poly(*p, upper, Shade(Ramp::Olive, 3), Ink());
    Line(*p, ball + QPointF(-2, -gape - 4), ball + QPointF(18, -gape - 2), Shade(Ramp::Olive, 5));
    // Nostrils at the snout's tip, the eye bump on top of the head.
    Blob(*p, ball + QPointF(23, -gape - 3), 2, 1.5, Shade(Ramp::Olive, 3), Ink());
    Blob(*p, hinge + QPointF(2, -9), 5, 4.5, Shade(Ramp::Olive, 3), Ink());
    Blob(*p, hinge + QPointF(3, -10), 2.5, 2.5, Shade(Ramp::Yellow, 5), Ink());
    p->fillRect(QRectF(hinge.x() + 3, hinge.y() - 12, 1, 3), Ink());
    Ripple(*p, {60, water + 1}, 44);
    Ripple(*p, {hinge.x() + 8, water + 1}, 12);
  }
  return sheet.Take();
}

}  // namespace artgen
