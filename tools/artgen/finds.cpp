// The bunker: the sand spray of a swing out of it and what the digging
// brings up. The spray bursts from (70, 55) of its frame (the scene puts it
// 40 left of and 40 below the golfer, whose ball lies at 26, 88); a find
// is placed 52 right of and 80 up from the spray, which puts the burst at
// (18, 135) of the find's frame.
#include "art.h"
#include "draw_util.h"
#include "palette.h"
#include "sheet.h"

#include <cmath>

namespace artgen {
namespace {

constexpr QPointF kBurst{70, 55};

QColor Grain(int i) { return Shade(Ramp::Tan, 4 + i % 3); }

}  // namespace

QImage DrawSand(const PictureInfo& info) {
  // A fan of clumps and grains that grows for eighteen frames, a cloud at
  // the burst, and from frame 10 a heap whose top is the bunker's surface,
  // so the golfer sinking in disappears into it.
  Sheet sheet(info);
  for (int f = 0; f < 18; ++f) {
    auto p = sheet.Frame(f);
    Scatter rnd(100 + f);
    const double reach = 12 + f * 5;
    for (int i = 0; i < 30 + f * 5; ++i) {
      const double a = 205 + rnd.Next(130);
      const double d = reach * (0.25 + rnd.Next(75) / 100.0);
      QPointF g = Polar(kBurst, a, d);
      g.setY(g.y() + (d * d) / (reach * 5));  // they fall back as they spread
      const double s = 1 + rnd.Next(4) * 0.6;
      if (rnd.Next(3) == 0)
        Blob(*p, g, s + 1, s + 0.5, Grain(i), Shade(Ramp::Tan, 2));
      else
        p->fillRect(QRectF(g.x(), g.y(), s, s), Grain(i));
    }
    // The cloud at the burst, a cluster of puffs.
    const double puff = std::min(5.0 + f * 1.5, 18.0);
    for (int k = 0; k < 5; ++k) {
      const QPointF c = kBurst + QPointF((k - 2) * puff * 0.7, -puff * 0.3 - (k % 2) * puff * 0.5);
      Blob(*p, c, puff * 0.6, puff * 0.45, Shade(Ramp::Tan, 5 + (k % 2)), Shade(Ramp::Tan, 2));
    }
    if (f >= 10) {
      // The sand he sinks into: a low mound, its top edge the bunker's
      // surface at his feet, wide enough for his middle and no wider.
      QPainterPath heap;
      const double top = kBurst.y() - 6;
      heap.moveTo(kBurst.x() - 44, 115);
      heap.cubicTo(kBurst.x() - 46, top + 20, kBurst.x() - 36, top, kBurst.x() - 14, top - 2);
      heap.quadTo(kBurst.x(), top + 2, kBurst.x() + 14, top - 2);
      heap.cubicTo(kBurst.x() + 36, top, kBurst.x() + 46, top + 20, kBurst.x() + 44, 115);
      heap.closeSubpath();
      p->save();
      p->setClipRect(QRectF(0, 0, 165, 115));
      Shape(*p, heap, Shade(Ramp::Tan, 5), Shade(Ramp::Tan, 2));
      p->setClipPath(heap, Qt::IntersectClip);
      Spot(*p, {kBurst.x() + 30, 104}, 22, 40, Shade(Ramp::Tan, 4));
      Spot(*p, {kBurst.x() - 20, top + 5}, 10, 2.5, Shade(Ramp::Tan, 6));
      Scatter dots(300 + f);
      for (int i = 0; i < 25; ++i)
        p->fillRect(QRectF(kBurst.x() - 40 + dots.Next(80), top + 4 + dots.Next(55), 1, 1), Shade(Ramp::Tan, 3));
      p->restore();
    }
  }
  return sheet.Take();
}

QImage DrawChina(const PictureInfo& info) {
  // A tea set dug up: 0..4 it rises out of the spray, 5..8 it tumbles as it
  // falls down the picture.
  Sheet sheet(info);
  for (int f = 0; f < 9; ++f) {
    auto p = sheet.Frame(f);
    const double y = f <= 4 ? 96 - f * 18 : 30;
    const double spin = f <= 4 ? 0 : (f - 5) * 90;
    p->save();
    p->translate(30, y);
    p->rotate(spin);
    // Teapot.
    Blob(*p, {0, 0}, 12, 10, Shade(Ramp::Cream, 5), Ink());
    Limb(*p, {{10, 0}, {19, -9}}, 3, Shade(Ramp::Cream, 5), Ink());
    p->setPen(QPen(Ink(), 4));
    p->setBrush(Qt::NoBrush);
    p->drawArc(QRectF(-19, -7, 10, 13), 90 * 16, 180 * 16);
    p->setPen(QPen(Shade(Ramp::Cream, 5), 2));
    p->drawArc(QRectF(-19, -7, 10, 13), 90 * 16, 180 * 16);
    Blob(*p, {0, -10}, 6, 2.5, Shade(Ramp::Blue, 4), Ink());
    Blob(*p, {0, -13}, 2, 2, Shade(Ramp::Blue, 4), Ink());
    Spot(*p, {-4, -3}, 3, 2, White());
    for (int i = -1; i <= 1; ++i) Spot(*p, {i * 5.0, 3}, 1.8, 1.8, Shade(Ramp::Blue, 4));
    p->restore();
    // A cup and a saucer flying beside it.
    const double cy = f <= 4 ? y + 10 : 56 + (f % 2) * 4;
    const double cx = f <= 4 ? 58 : 60 - (f % 2) * 4;
    Blob(*p, {cx, cy + 5}, 9, 2.5, Shade(Ramp::Cream, 5), Ink());
    Spot(*p, {cx, cy + 5}, 6, 1.2, Shade(Ramp::Blue, 5));
    QPolygonF cup({{cx - 6, cy - 4}, {cx + 6, cy - 4}, {cx + 4, cy + 3}, {cx - 4, cy + 3}});
    Poly(*p, cup, Shade(Ramp::Cream, 5), Ink());
    Line(*p, {cx - 5, cy - 2}, {cx + 5, cy - 2}, Shade(Ramp::Blue, 4));
    if (f >= 5)
      for (int i = 0; i < 3; ++i) Line(*p, {20.0 + i * 10, 6}, {22.0 + i * 10, 0}, Shade(Ramp::Gray, 13));
  }
  return sheet.Take();
}

QImage DrawMiner(const PictureInfo& info) {
  // A miner with his lamp: 0, 1 climbing out, 2..5 marching off down the
  // picture with his pick on his shoulder.
  Sheet sheet(info);
  for (int f = 0; f < 6; ++f) {
    auto p = sheet.Frame(f);
    const double up = f == 0 ? 40 : (f == 1 ? 16 : 0);
    const double step = f >= 2 ? ((f % 2) ? 3 : -3) : 0;
    const QPointF hip(30, 70 + up);
    // Legs in blue overalls, black boots.
    for (int s : {-1, 1}) {
      const QPointF foot = hip + QPointF(s * 5, 24 + (s * step > 0 ? -3 : 0));
      Limb(*p, {hip + QPointF(s * 4, 0), foot}, 6, Shade(Ramp::Navy, 4), Ink());
      Blob(*p, foot + QPointF(0, 2), 4, 2.5, Shade(Ramp::Gray, 2), Ink());
    }
    // Body, arms, the pick.
    QPainterPath body;
    body.addRoundedRect(QRectF(hip.x() - 11, hip.y() - 28, 22, 30), 6, 6);
    Shape(*p, body, Shade(Ramp::Navy, 4), Ink());
    p->fillRect(QRectF(hip.x() - 6, hip.y() - 26, 12, 10), Shade(Ramp::Navy, 3));
    Line(*p, hip + QPointF(-8, -27), hip + QPointF(-8, -12), Shade(Ramp::Navy, 5));
    Limb(*p, {hip + QPointF(10, -24), hip + QPointF(16, -16), hip + QPointF(14, -30)}, 5, Shade(Ramp::Orange, 3), Ink());
    Limb(*p, {hip + QPointF(-10, -24), hip + QPointF(-13, -14 + step)}, 5, Shade(Ramp::Orange, 3), Ink());
    Line(*p, hip + QPointF(14, -30), hip + QPointF(0, -48), Ink(), 3);
    Line(*p, hip + QPointF(14, -30), hip + QPointF(0, -48), Shade(Ramp::Brown, 4));
    Poly(*p, QPolygonF({hip + QPointF(-10, -44), hip + QPointF(2, -52), hip + QPointF(12, -46), hip + QPointF(2, -48)}),
         Shade(Ramp::Steel, 5), Ink());
    // Head with a beard and a helmet lamp.
    const QPointF h = hip + QPointF(0, -38);
    Blob(*p, h, 8, 8, Shade(Ramp::Skin, 4), Ink());
    Blob(*p, h + QPointF(0, 5), 7, 4, Shade(Ramp::Gray, 10), Ink());
    p->fillRect(QRectF(h.x() - 4, h.y() - 1, 2, 2), Ink());
    p->fillRect(QRectF(h.x() + 2, h.y() - 1, 2, 2), Ink());
    Blob(*p, h + QPointF(0, 2), 2, 1.5, Shade(Ramp::Pink, 4), Ink());
    Blob(*p, h + QPointF(0, -5), 9, 5, Shade(Ramp::Yellow, 4), Ink());
    Spot(*p, h + QPointF(-4, -7), 2.5, 1.2, Shade(Ramp::Yellow, 6));
    Blob(*p, h + QPointF(0, -7), 2.5, 2.5, White(), Ink());
    if (f >= 2) {
      // The lamp glints as he marches.
      const double g = (f % 2) ? 5 : 4;
      Line(*p, h + QPointF(-g, -7), h + QPointF(-g - 3, -7), Shade(Ramp::Yellow, 7));
      Line(*p, h + QPointF(g, -7), h + QPointF(g + 3, -7), Shade(Ramp::Yellow, 7));
      Line(*p, h + QPointF(0, -11), h + QPointF(0, -14), Shade(Ramp::Yellow, 7));
    }
    // Dirt on him as he comes out.
    for (int i = 0; i < 4; ++i) p->fillRect(QRectF(hip.x() - 8 + i * 5, hip.y() - 8 + (i % 2) * 5, 2, 2), Shade(Ramp::Tan, 5));
  }
  return sheet.Take();
}

QImage DrawOil(const PictureInfo& info) {
  // 0: the first bubbles; 1 and 2: the gusher in two shapes.
  Sheet sheet(info);
  const QPointF base(18, 135);
  for (int f = 0; f < 3; ++f) {
    auto p = sheet.Frame(f);
    QColor oil = Shade(Ramp::Gray, 1), sheen = Shade(Ramp::Navy, 4);
    Blob(*p, base + QPointF(6, 4), 18, 5, oil, Ink());
    Spot(*p, base + QPointF(0, 2), 8, 1.5, sheen);
    if (f == 0) {
      for (int i = 0; i < 3; ++i) Blob(*p, base + QPointF(-6 + i * 7, -3 - (i % 2) * 3), 2.5, 2.5, oil, Ink());
      Spot(*p, base + QPointF(1, -5), 1, 1, sheen);
      continue;
    }
    // The column, bending a little as it rises, and the plume at the top.
    const double wob = f == 1 ? 3 : -3;
    QPainterPath col;
    col.moveTo(base + QPointF(-5, 0));
    col.cubicTo(base + QPointF(-4 + wob, -60), base + QPointF(10 - wob, -90), QPointF(34, 30));
    col.lineTo(QPointF(44, 30));
    col.cubicTo(base + QPointF(18 - wob, -90), base + QPointF(8 + wob, -60), base + QPointF(7, 0));
    col.closeSubpath();
    Shape(*p, col, oil, Ink());
    Line(*p, base + QPointF(-1, -4), base + QPointF(2 + wob, -70), sheen, 2);
    Scatter rnd(40 + f);
    for (int i = 0; i < 9; ++i) {
      const QPointF c(22 + rnd.Next(40), 8 + rnd.Next(26));
      Blob(*p, c, 6 + rnd.Next(5), 4 + rnd.Next(3), oil, Ink());
    }
    for (int i = 0; i < 12; ++i) {
      const double side = i % 2 ? 1 : -1;
      const QPointF d(39 + side * (14 + rnd.Next(26)), 36 + rnd.Next(90));
      Blob(*p, d, 1.5, 2.5, oil, Ink());
    }
    Spot(*p, {34, 14}, 4, 2, sheen);
  }
  return sheet.Take();
}

}  // namespace artgen
