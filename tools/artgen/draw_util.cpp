/*
 * Small wrappers that set pen and brush and then draw one shape, so callers need not prepare the
 * painter, though its pen and brush stay changed afterwards. Limb is LimbInk followed by LimbFill;
 * to join several limbs without a line between them, ink them all first and fill them afterwards.
 */
#include "draw_util.h"

#include <cmath>
#include <numbers>

namespace artgen {

void Blob(QPainter& p, QPointF c, double rx, double ry, QColor fill, QColor ink) {
  p.setPen(QPen(ink, 1));
  p.setBrush(fill);
  p.drawEllipse(c, rx, ry);
}

static void Stroke(QPainter& p, std::initializer_list<QPointF> pts, double width, QColor c) {
  QPen pen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  QPolygonF poly(pts);
  // A polyline needs two points; a single one is drawn as a dot, which the round cap makes as wide
  // as the pen.
  if (poly.size() == 1)
    p.drawPoint(poly[0]);
  else
    p.drawPolyline(poly);
}

void LimbInk(QPainter& p, std::initializer_list<QPointF> pts, double width, QColor ink) {
  // The pen is centred on the path, so 2 extra pixels leave a 1-pixel rim on either side of the
  // fill.
  Stroke(p, pts, width + 2, ink);
}
void LimbFill(QPainter& p, std::initializer_list<QPointF> pts, double width, QColor fill) {
  Stroke(p, pts, width, fill);
}
void Limb(QPainter& p, std::initializer_list<QPointF> pts, double width, QColor fill, QColor ink) {
  LimbInk(p, pts, width, ink);
  LimbFill(p, pts, width, fill);
}

void Poly(QPainter& p, const QPolygonF& poly, QColor fill, QColor ink) {
  p.setPen(QPen(ink, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(fill);
  p.drawPolygon(poly);
}

void Shape(QPainter& p, const QPainterPath& path, QColor fill, QColor ink) {
  p.setPen(QPen(ink, 1));
  p.setBrush(fill);
  p.drawPath(path);
}

void Spot(QPainter& p, QPointF c, double rx, double ry, QColor fill) {
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawEllipse(c, rx, ry);
}

void Line(QPainter& p, QPointF a, QPointF b, QColor c, double width) {
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
}

QPointF Lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

QPointF Polar(QPointF o, double deg, double len) {
  const double r = deg * std::numbers::pi / 180.0;
  return o + QPointF(std::cos(r) * len, std::sin(r) * len);
}

}  // namespace artgen
