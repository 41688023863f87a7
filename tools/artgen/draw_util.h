// Shape helpers for the cartoon style: every shape gets a dark outline,
// a flat fill and at most one highlight; edges stay crisp.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

#include <initializer_list>

namespace artgen {

// An outlined ellipse around c with radii rx, ry.
void Blob(QPainter& p, QPointF c, double rx, double ry, QColor fill, QColor ink);
// A thick outlined stroke through points (a limb, a club shaft).
void Limb(QPainter& p, std::initializer_list<QPointF> pts, double width, QColor fill, QColor ink);
// Only the outline part or only the fill part of Limb, for joining limbs.
void LimbInk(QPainter& p, std::initializer_list<QPointF> pts, double width, QColor ink);
void LimbFill(QPainter& p, std::initializer_list<QPointF> pts, double width, QColor fill);
// An outlined polygon.
void Poly(QPainter& p, const QPolygonF& poly, QColor fill, QColor ink);
// An outlined path.
void Shape(QPainter& p, const QPainterPath& path, QColor fill, QColor ink);
// A plain filled ellipse without outline (highlights, shadows).
void Spot(QPainter& p, QPointF c, double rx, double ry, QColor fill);
// A one-pixel line.
void Line(QPainter& p, QPointF a, QPointF b, QColor c, double width = 1);

QPointF Lerp(QPointF a, QPointF b, double t);
// Point at distance len from o in direction deg (0 = right, 90 = down).
QPointF Polar(QPointF o, double deg, double len);

}  // namespace artgen

namespace artgen {

// A fixed pseudo-random sequence for scattering grains and drops, so that
// every run draws the same picture.
class Scatter {
 public:
  explicit Scatter(unsigned seed) : s_(seed * 2654435761u + 12345u) {}
  // A number in 0..n-1.
  int Next(int n) {
    s_ = s_ * 1103515245u + 12345u;
    return static_cast<int>((s_ >> 16) % static_cast<unsigned>(n));
  }

 private:
  unsigned s_;
};

}  // namespace artgen
