// The title picture (the name, our golfer at the end of a big drive, room
// for the credits box at the bottom right) and the dialog's small logo.
#include "art.h"
#include "course.h"
#include "draw_util.h"
#include "golfer_poses.h"
#include "palette.h"
#include "pixfont.h"
#include "sheet.h"

namespace artgen {
namespace {

// Block letters with a dark outline, a drop shadow and a lit top edge.
void Lettering(QPainter& p, int x, int y, std::string_view text, int scale, Ramp face) {
  const int o = std::max(1, scale / 3);
  DrawBlockText(p, x + o * 2, y + o * 2, text, scale, Shade(Ramp::Navy, 1));
  for (int dx = -o; dx <= o; dx += o)
    for (int dy = -o; dy <= o; dy += o) DrawBlockText(p, x + dx, y + dy, text, scale, Ink());
  DrawBlockText(p, x, y, text, scale, Shade(face, 4));
  p.save();
  p.setClipRect(QRect(x - o, y - o, BlockTextWidth(text, scale) + 2 * o, scale * 2));
  DrawBlockText(p, x, y, text, scale, Shade(face, 6));
  p.restore();
  p.save();
  p.setClipRect(QRect(x - o, y + scale * 5, BlockTextWidth(text, scale) + 2 * o, scale * 2));
  DrawBlockText(p, x, y, text, scale, Shade(face, 3));
  p.restore();
}

void BigBall(QPainter& p, QPointF c, double r) {
  Blob(p, c, r, r, Shade(Ramp::Gray, 14), Ink());
  p.save();
  QPainterPath clip;
  clip.addEllipse(c, r, r);
  p.setClipPath(clip, Qt::IntersectClip);
  Spot(p, c + QPointF(r * 0.35, r * 0.35), r * 0.8, r * 0.75, Shade(Ramp::Gray, 11));
  for (int i = -2; i <= 2; ++i)
    for (int j = -2; j <= 2; ++j) Spot(p, c + QPointF(i * r / 2.6 + (j % 2) * r / 5.2, j * r / 2.6), r / 14 + 0.5, r / 14 + 0.5, Shade(Ramp::Gray, 9));
  p.restore();
  Spot(p, c + QPointF(-r * 0.4, -r * 0.4), r * 0.22, r * 0.18, White());
}

void SmallFlag(QPainter& p, QPointF foot, double h) {
  Spot(p, foot + QPointF(0, 1), 5, 1.5, Ink());
  Line(p, foot, foot + QPointF(0, -h), White(), 2);
  Poly(p, QPolygonF({foot + QPointF(1, -h), foot + QPointF(-h * 0.45, -h * 0.85), foot + QPointF(1, -h * 0.7)}),
       Shade(Ramp::Yellow, 4), Ink());
}

}  // namespace

QImage DrawTitle(const PictureInfo& info) {
  QImage img(info.width, info.height(), QImage::Format_RGB32);
  img.fill(Shade(Ramp::Rough, 3));
  auto p = CrispPainter(img);
  course::PaintSky(*p, 150);
  course::PaintTreeLine(*p, 140);
  p->fillRect(0, 190, 640, 290, Shade(Ramp::Rough, 3));
  // Rolling fairway towards a distant green and flag.
  QPainterPath fairway;
  fairway.moveTo(-10, 480);
  fairway.cubicTo(120, 330, 330, 260, 660, 214);
  fairway.lineTo(660, 480);
  fairway.closeSubpath();
  p->save();
  p->setClipPath(fairway);
  p->setPen(Qt::NoPen);
  for (int i = -10; i < 30; ++i) {
    p->setBrush(i % 2 ? Shade(Ramp::Grass, 6) : Shade(Ramp::Grass, 7));
    p->drawPolygon(QPolygon({{i * 40, 190}, {i * 40 + 40, 190}, {i * 40 - 160, 480}, {i * 40 - 200, 480}}));
  }
  p->restore();
  Blob(*p, {520, 226}, 60, 12, Shade(Ramp::Grass, 9), Shade(Ramp::Grass, 5));
  SmallFlag(*p, {530, 226}, 34);
  // The name across the sky, and the line under it.
  const std::string name = "LINKWISE";
  const int w = BlockTextWidth(name, 9);
  Lettering(*p, (640 - w) / 2 + 4, 26, name, 9, Ramp::Yellow);
  const std::string tag = "THE GOLF SCREEN SAVER";
  DrawBlockText(*p, (640 - BlockTextWidth(tag, 2)) / 2 + 1, 107, tag, 2, Ink());
  DrawBlockText(*p, (640 - BlockTextWidth(tag, 2)) / 2, 106, tag, 2, White());
  // Our golfer, three times his size on the course, holding his finish and
  // watching the ball sail off; he stands at the left, clear of the credits.
  p->save();
  p->translate(10, 170);
  p->scale(3, 3);
  GolferPose g = Stand(Facing::SE, 40);
  g.footR = {28, kGround};
  g.footL = {52, kGround - 1};
  g.footR += QPointF(2, -2);
  g.hip += QPointF(4, 0);
  g.lean = 3;
  g.handL = {72, 38};
  g.handR = {68, 40};
  g.club = Club::Driver;
  g.clubHead = {44, 4};
  g.clubBehind = true;
  g.clubFace = -1;
  g.face = Face::Happy;
  g.headTilt = 2;
  DrawGolfer(*p, g);
  p->restore();
  // The ball on its way, with a dotted trail.
  for (int i = 0; i < 7; ++i) Spot(*p, QPointF(250 + i * 26, 250 - i * 15 + i * i * 1.2), 1.5, 1.5, White());
  BigBall(*p, {440, 196}, 9);
  return img;
}

QImage DrawLogo(const PictureInfo& info) {
  // A badge: sky, a flag on a green, the name across it.
  QImage img(info.width, info.height(), QImage::Format_RGB32);
  img.fill(Shade(Ramp::Sky, 8));
  auto p = CrispPainter(img);
  course::PaintSky(*p, 40);
  p->fillRect(0, 58, info.width, 42, Shade(Ramp::Grass, 6));
  QPainterPath hill;
  hill.moveTo(0, 62);
  hill.cubicTo(40, 48, 110, 46, 160, 58);
  hill.lineTo(160, 100);
  hill.lineTo(0, 100);
  hill.closeSubpath();
  Shape(*p, hill, Shade(Ramp::Grass, 7), Shade(Ramp::Grass, 4));
  Blob(*p, {118, 58}, 22, 5, Shade(Ramp::Grass, 9), Shade(Ramp::Grass, 5));
  SmallFlag(*p, {124, 58}, 24);
  BigBall(*p, {30, 76}, 7);
  Line(*p, {30, 83}, {30, 90}, Shade(Ramp::Cream, 4), 3);  // the tee
  const std::string name = "LINKWISE";
  Lettering(*p, (info.width - BlockTextWidth(name, 3)) / 2, 8, name, 3, Ramp::Yellow);
  p->setPen(QPen(Ink(), 2));
  p->setBrush(Qt::NoBrush);
  p->drawRect(QRectF(1, 1, info.width - 2, info.height() - 2));
  return img;
}

}  // namespace artgen
