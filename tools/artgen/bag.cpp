#include "draw_util.h"
#include "palette.h"
#include "props.h"

namespace artgen {

void DrawBag(QPainter& p) {
  // Three club heads poking out of the top.
  Line(p, {11, 14}, {9, 4}, Ink(), 3);
  Line(p, {11, 14}, {9, 4}, Shade(Ramp::Steel, 6));
  Line(p, {17, 14}, {18, 2}, Ink(), 3);
  Line(p, {17, 14}, {18, 2}, Shade(Ramp::Steel, 6));
  Line(p, {22, 14}, {25, 5}, Ink(), 3);
  Line(p, {22, 14}, {25, 5}, Shade(Ramp::Steel, 6));
  Blob(p, {7, 4}, 4, 2.5, Shade(Ramp::Brown, 2), Ink());
  Blob(p, {18, 2}, 4, 2.2, Shade(Ramp::Red, 3), Ink());  // a knitted head cover
  Poly(p, QPolygonF({{23, 2}, {29, 4}, {28, 7}, {23, 6}}), Shade(Ramp::Steel, 5), Ink());
  // The tube, with its flat shade on the right and one highlight.
  QPainterPath body;
  body.addRoundedRect(QRectF(6, 12, 20, 41), 5, 5);
  Shape(p, body, Shade(Ramp::Red, 4), Ink());
  p.save();
  p.setClipPath(body);
  p.fillRect(QRectF(19, 12, 8, 42), Shade(Ramp::Red, 3));
  p.fillRect(QRectF(6, 30, 21, 3), Shade(Ramp::Cream, 4));
  p.restore();
  Line(p, {10, 18}, {10, 44}, Shade(Ramp::Red, 6), 2);
  // Cuff, pocket, strap.
  Blob(p, {16, 13}, 11, 3.5, Shade(Ramp::Cream, 3), Ink());
  Spot(p, {16, 13}, 7, 1.5, Shade(Ramp::Gray, 2));
  QPainterPath pocket;
  pocket.addRoundedRect(QRectF(12, 36, 12, 12), 3, 3);
  Shape(p, pocket, Shade(Ramp::Red, 3), Ink());
  Line(p, {13, 40}, {23, 40}, Shade(Ramp::Cream, 3));
  p.setPen(QPen(Ink(), 3));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(23, 16, 10, 22), -90 * 16, 180 * 16);
  p.setPen(QPen(Shade(Ramp::Brown, 3), 1));
  p.drawArc(QRectF(23, 16, 10, 22), -90 * 16, 180 * 16);
  // Base.
  Blob(p, {16, 52}, 10, 2.5, Shade(Ramp::Gray, 4), Ink());
}

const QImage& BagPicture() {
  static const QImage pic = [] {
    QImage img(33, 55, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    DrawBag(p);
    return img;
  }();
  return pic;
}

QPointF ItemHand(int takeFrame) {
  // The scene puts the item at golferX - 20, golferY + 2 in frame 0,
  // golferX - 20, golferY + 18 in frame 1 and golferX - 22, golferY - 13 later.
  if (takeFrame == 0) return kItemGrip + QPointF(-20, 2);
  if (takeFrame == 1) return kItemGrip + QPointF(-20, 18);
  return kItemGrip + QPointF(-22, -13);
}

}  // namespace artgen
