// The bag standing on the course, the ball with its splash, the divot and
// the flag.
#include "art.h"
#include "draw_util.h"
#include "palette.h"
#include "props.h"
#include "sheet.h"

#include <cmath>

namespace artgen {
namespace {

void Ball(QPainter& p, QPointF c, double r) {
  Blob(p, c, r, r, Shade(Ramp::Gray, 14), Ink());
  Spot(p, c + QPointF(r * 0.3, r * 0.3), r * 0.5, r * 0.45, Shade(Ramp::Gray, 11));
  Spot(p, c + QPointF(-r * 0.35, -r * 0.35), r * 0.35, r * 0.3, White());
}

void Splash(QPainter& p, QPointF c, int stage) {
  // Rings spread on the water; a crown of drops rises and falls.
  const double ring = 4 + stage * 3;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Shade(Ramp::Sky, 11), 1));
  p.drawEllipse(c + QPointF(0, 3), ring, ring * 0.4);
  if (stage >= 2) {
    p.setPen(QPen(Shade(Ramp::Sky, 9), 1));
    p.drawEllipse(c + QPointF(0, 3), ring - 4, (ring - 4) * 0.4);
  }
  const double h = stage == 1 ? 5 : stage == 2 ? 9 : stage == 3 ? 6 : 0;
  for (int i = -2; i <= 2 && h > 0; ++i) {
    const QPointF d = c + QPointF(i * 3.0, -h + std::abs(i) * 2 + (stage == 3 ? 3 : 0));
    Blob(p, d, 1.3, 1.6, Shade(Ramp::Sky, 10), Shade(Ramp::Blue, 3));
  }
}

}  // namespace

QImage DrawBagSprite(const PictureInfo& info) {
  Sheet sheet(info);
  DrawBag(*sheet.Frame(0));
  return sheet.Take();
}

QImage DrawBall(const PictureInfo& info) {
  // 0: the ball, in the top-left corner (the scene's ball point); 1..4 it
  // sinks, drawn 12 pixels up and left, so the splash centres on it.
  Sheet sheet(info);
  Ball(*sheet.Frame(0), {3.5, 3.5}, 3.3);
  for (int f = 1; f < 5; ++f) {
    auto p = sheet.Frame(f);
    const QPointF c(15.5, 15.5);
    if (f == 1) Ball(*p, c + QPointF(0, 1), 3.3);
    if (f == 2) {
      p->save();
      p->setClipRect(QRectF(0, 0, 25, c.y() + 2));
      Ball(*p, c + QPointF(0, 2), 3.3);
      p->restore();
    }
    Splash(*p, c, f);
  }
  return sheet.Take();
}

QImage DrawDivot(const PictureInfo& info) {
  // A clump of turf in flight: frame 0 flies off to the left, 1 to the right.
  Sheet sheet(info);
  for (int f = 0; f < 2; ++f) {
    auto p = sheet.Frame(f);
    const double dir = f == 0 ? -1 : 1;
    const QPointF c(30 + dir * 6, 26);
    p->save();
    p->translate(c);
    p->rotate(dir * 20);
    QPainterPath clump;
    clump.addRoundedRect(QRectF(-11, -4, 22, 9), 4, 4);
    Shape(*p, clump, Shade(Ramp::Brown, 3), Ink());
    p->fillRect(QRectF(-10, -4, 20, 3), Shade(Ramp::Grass, 6));
    for (int i = -4; i <= 4; ++i) Line(*p, {i * 2.4, -4}, {i * 2.4 + 0.5, -7}, Shade(Ramp::Grass, 5));
    Spot(*p, {-5, 2}, 2, 1, Shade(Ramp::Brown, 5));
    p->restore();
    // Crumbs of earth trailing behind it, and a speed line.
    for (int i = 1; i <= 4; ++i)
      p->fillRect(QRectF(c.x() - dir * (10 + i * 5), c.y() + 4 + i * 3, 2, 2), Shade(Ramp::Brown, 2 + i % 2));
    Line(*p, c + QPointF(-dir * 14, -6), c + QPointF(-dir * 24, -1), Shade(Ramp::Gray, 13));
    Line(*p, c + QPointF(-dir * 14, 0), c + QPointF(-dir * 22, 4), Shade(Ramp::Gray, 13));
  }
  return sheet.Take();
}

QImage DrawFlag(const PictureInfo& info) {
  // The cup hole at (38, 89), the pole standing in it, a pennant on top.
  Sheet sheet(info);
  auto p = sheet.Frame(0);
  Blob(*p, {38, 89}, 7, 3, Shade(Ramp::Gray, 1), Shade(Ramp::Grass, 3));
  Spot(*p, {38, 90}, 5, 1.5, Ink());
  Limb(*p, {{38, 88}, {38, 6}}, 2, White(), Ink());
  for (int y = 12; y < 86; y += 12) p->fillRect(QRectF(38, y, 1.5, 6), Shade(Ramp::Red, 4));
  Blob(*p, {38, 5}, 2, 2, Shade(Ramp::Yellow, 5), Ink());
  QPainterPath pennant;
  pennant.moveTo(37, 7);
  pennant.cubicTo(26, 4, 18, 14, 6, 11);
  pennant.lineTo(12, 20);
  pennant.lineTo(6, 28);
  pennant.cubicTo(18, 30, 26, 22, 37, 27);
  pennant.closeSubpath();
  Shape(*p, pennant, Shade(Ramp::Yellow, 4), Ink());
  p->save();
  p->setClipPath(pennant);
  Spot(*p, {30, 24}, 9, 5, Shade(Ramp::Yellow, 2));
  p->restore();
  Blob(*p, {25, 17}, 4.5, 4, Shade(Ramp::Red, 4), Ink());
  Spot(*p, {24, 16}, 1.5, 1, Shade(Ramp::Red, 6));
  return sheet.Take();
}

}  // namespace artgen
