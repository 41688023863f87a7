/*
 * Paints the golf course picture back to front, with the outlines of pond, green, fairway and
 * bunkers in functions of their own so that other code can use the same shapes. DrawCourse starts
 * from a plain rough-coloured image, adds sky and tree line, then lays rough, fairway, green,
 * pond, bunkers, reeds and bushes over them. Later steps hide earlier ones, so the order of calls
 * matters. Coordinates are absolute pixels for a picture 640 wide and 480 high.
 */
#include "course.h"

#include "art.h"
#include "palette.h"
#include "draw_util.h"
#include "sheet.h"

#include <cmath>
#include <utility>

#include <QPolygon>

namespace artgen {
namespace course {

namespace {
// addPolygon leaves the outline open, so without closeSubpath a pen would skip the edge from the
// last point back to the first.
QPainterPath Closed(const QPolygon& poly) {
  QPainterPath p;
  p.addPolygon(poly);
  p.closeSubpath();
  return p;
}
}  // namespace

// The pond fills the left side: its upper lobe reaches the bank at about
// x 270 where the fishing golfer stands; lower down it keeps clear of the
// green around the cup.
QPainterPath WaterShape() {
  // The first and last points lie at x -2, which puts the closing edge just outside the left
  // border.
  return Closed(QPolygon({{-2, 168},  {40, 160},  {96, 166},  {150, 176}, {206, 184}, {246, 196},
                          {268, 214}, {272, 238}, {262, 258}, {236, 272}, {196, 282}, {170, 298},
                          {160, 322}, {164, 352}, {158, 384}, {140, 412}, {108, 432}, {64, 442},
                          {20, 446},  {-2, 448}}));
}

QPainterPath GreenShape() {
  QPainterPath p;
  p.addEllipse(QRectF(176, 314, 176, 96));
  return p;
}

QPainterPath FairwayShape() {
  return Closed(QPolygon({{150, 480}, {190, 420}, {200, 330}, {250, 300}, {330, 252}, {420, 214},
                          {520, 190}, {600, 186}, {642, 192}, {642, 290}, {560, 300}, {470, 330},
                          {420, 380}, {400, 440}, {390, 480}}));
}

QPainterPath BunkerShape(int i) {
  QPainterPath p;
  switch (i) {
    case 0:  // at the right edge, where balls aimed at x 590 end up
      p.addEllipse(QRectF(596, 322, 80, 64));
      break;
    case 1:  // mid-course, beside the fairway
      p.addEllipse(QRectF(452, 236, 92, 40));
      break;
    // Taken for 2 and for any other index besides 0 and 1.
    default:  // in front of the green's right side
      p.addEllipse(QRectF(344, 386, 70, 34));
      break;
  }
  return p;
}

}  // namespace course

namespace {

}  // namespace

namespace course {

void PaintSky(QPainter& p, int bottom) {
  // Bands from deep blue at the top to pale at the horizon.
  const int bands = 8;
  for (int i = 0; i < bands; ++i) {
    // Each band runs 40 pixels too far down and the next one paints over the excess. For bottom
    // 64, band 0 covers rows 0 to 47 but shows just its first 8, while the last band reaches 104,
    // behind the trees.
    const int y0 = i * bottom / bands, y1 = (i + 1) * bottom / bands + 40;
    p.fillRect(0, y0, 640, y1 - y0, Shade(Ramp::Sky, 3 + i));
  }
  // A few flat clouds.
  const QPoint clouds[] = {{70, 20}, {250, 12}, {430, 26}, {580, 10}};
  for (QPoint c : clouds) {
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(Ramp::Sky, 11));
    p.drawEllipse(c, 30, 8);
    p.drawEllipse(c + QPoint(16, -5), 16, 8);
    p.drawEllipse(c + QPoint(-14, -3), 12, 6);
  }
}

void PaintTreeLine(QPainter& p, int top) {
  // Two rows of round canopies: the far row lighter and bluer.
  p.setPen(Qt::NoPen);
  for (int row = 0; row < 2; ++row) {
    const int base = top + 18 + row * 20;
    for (int k = 0; k < 24; ++k) {
      // The remainders give a fixed but irregular spacing and size: k 3 in the far row gives x 90
      // and radius 23. Centres in a row are at most 37 apart and radii at least 20, so
      // neighbouring canopies overlap.
      const int x = k * 30 + (row ? 12 : 0) - 10 + (k * 7 % 11);
      const int r = 20 + (k * 13 % 9);
      p.setBrush(Shade(Ramp::Leaf, row ? 2 : 4));
      p.drawEllipse(QPoint(x, base), r, r);
      p.setBrush(Shade(Ramp::Leaf, row ? 3 : 5));
      p.drawEllipse(QPoint(x - r / 4, base - r / 3), r / 2, r / 2);
    }
  }
}

}  // namespace course

namespace {

void Fill(QPainter& p, const QPainterPath& path, QColor c, QColor edge) {
  p.setPen(QPen(edge, 2));
  p.setBrush(c);
  p.drawPath(path);
}

void Stripes(QPainter& p, const QPainterPath& path, QColor a, QColor b) {
  p.save();
  p.setClipPath(path);
  p.setPen(Qt::NoPen);
  // Slanted bands 28 wide that shift 160 left between y 100 and y 480; a path reaching outside
  // those rows would get no stripes there. Odd negative i give a remainder of -1, which still
  // counts as true, so the two colours keep alternating.
  for (int i = -20; i < 40; ++i) {
    p.setBrush(i % 2 ? a : b);
    p.drawPolygon(QPolygon({{i * 28, 100}, {i * 28 + 28, 100}, {i * 28 - 132, 480}, {i * 28 - 160, 480}}));
  }
  p.restore();
}

void Water(QPainter& p) {
  const QPainterPath w = course::WaterShape();
  // A muddy bank round the pond, then the water.
  p.setPen(QPen(Shade(Ramp::Brown, 3), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(w);
  p.setPen(QPen(Shade(Ramp::Brown, 4), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(w.translated(1, 2));
  // The fill covers the parts of the bank strokes that lie inside the pond, which leaves mud on
  // the land side.
  Fill(p, w, Shade(Ramp::Water, 4), Shade(Ramp::Brown, 1));
  p.save();
  p.setClipPath(w);
  // Deeper towards the left edge, shallow and light along the shore.
  p.setPen(QPen(Shade(Ramp::Water, 5), 8));
  // The clip cuts this 8-pixel stroke down to its inner 4 pixels.
  p.drawPath(w);
  p.setPen(Qt::NoPen);
  p.setBrush(Shade(Ramp::Water, 3));
  p.drawEllipse(QPointF(-40, 310), 120, 150);
  p.setBrush(Shade(Ramp::Water, 2));
  p.drawEllipse(QPointF(-60, 320), 90, 120);
  // Light ripples.
  Scatter rnd(11);
  for (int k = 0; k < 40; ++k) {
    const int x = 8 + rnd.Next(240), y = 176 + rnd.Next(260);
    const int len = 6 + rnd.Next(8);
    p.setPen(QPen(Shade(Ramp::Water, 7), 1));
    p.drawLine(x, y, x + len, y);
    p.setPen(QPen(Shade(Ramp::Water, 6), 1));
    p.drawLine(x + 3, y + 2, x + len - 2, y + 2);
  }
  p.restore();
  // The light shore stroke ran over the inner half of the outline, so the outline is drawn once
  // more after the clip is gone.
  p.setPen(QPen(Shade(Ramp::Brown, 1), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(w);
}

void Reeds(QPainter& p, QPoint at) {
  for (int i = -3; i <= 3; ++i) {
    // The stalks fan out and are tallest in the middle: i 0 ends 16 above the root, i 3 ends 7 to
    // the right and 10 above.
    const QPoint top = at + QPoint(i * 2 + (i % 2), -10 - (3 - std::abs(i)) * 2);
    p.setPen(QPen(Ink(), 3));
    p.drawLine(at + QPoint(i, 0), top);
    p.setPen(QPen(Shade(Ramp::Olive, 3 + (i & 1)), 1));
    p.drawLine(at + QPoint(i, 0), top);
  }
  p.setPen(QPen(Ink(), 1));
  p.setBrush(Shade(Ramp::Brown, 3));
  p.drawEllipse(at + QPoint(2, -16), 1, 3);
}

void Bush(QPainter& p, QPoint at, int r) {
  p.setPen(Qt::NoPen);
  p.setBrush(Shade(Ramp::Rough, 1));
  p.drawEllipse(at + QPoint(2, r / 2 + 2), r + 4, r / 3 + 1);
  p.setPen(QPen(Ink(), 1));
  p.setBrush(Shade(Ramp::Leaf, 4));
  // With r 10 the three leaf circles have radius 6 and sit 5 left, 5 right and 3 above the centre.
  p.drawEllipse(at + QPoint(-r / 2, 0), r * 2 / 3, r * 2 / 3);
  p.drawEllipse(at + QPoint(r / 2, 0), r * 2 / 3, r * 2 / 3);
  p.drawEllipse(at + QPoint(0, -r / 3), r * 2 / 3, r * 2 / 3);
  p.setPen(Qt::NoPen);
  p.setBrush(Shade(Ramp::Leaf, 6));
  p.drawEllipse(at + QPoint(-r / 3, -r / 2), r / 4 + 1, r / 5 + 1);
}

void RoughTexture(QPainter& p) {
  // Both loops draw from this one sequence, so changing the number of tufts also moves the
  // daisies.
  Scatter rnd(5);
  for (int k = 0; k < 900; ++k) {
    const int x = rnd.Next(640), y = course::kTreesBottom + rnd.Next(480 - course::kTreesBottom);
    p.setPen(QPen(Shade(Ramp::Rough, k % 3 == 0 ? 2 : 4), 1));
    p.drawLine(x, y, x - 1, y - 2);
    p.drawLine(x + 1, y, x + 2, y - 2);
  }
  // A scatter of daisies.
  for (int k = 0; k < 40; ++k) {
    const int x = rnd.Next(640), y = course::kTreesBottom + 6 + rnd.Next(470 - course::kTreesBottom);
    p.fillRect(x, y, 1, 1, Shade(Ramp::Cream, 5));
    p.fillRect(x + 1, y + 1, 1, 1, Shade(Ramp::Yellow, 5));
  }
}

void Bunker(QPainter& p, const QPainterPath& b) {
  Fill(p, b, Shade(Ramp::SandLight, 2), Shade(Ramp::Olive, 1));
  p.save();
  p.setClipPath(b);
  p.setPen(Qt::NoPen);
  // The lip's shadow along the upper edge, raked lines, a lit lower part.
  const QRectF r = b.boundingRect();
  p.setBrush(Shade(Ramp::SandDark, 3));
  // An ellipse of the bunker's own size, pushed up by 72% of its height, so the clip leaves a
  // crescent: about 11 of 40 rows in the middle of bunker 1.
  p.drawEllipse(r.translated(0, -r.height() * 0.72));
  p.setBrush(Shade(Ramp::SandLight, 3));
  p.drawEllipse(QRectF(r.left() + r.width() * 0.15, r.center().y(), r.width() * 0.7, r.height() * 0.4));
  p.setPen(QPen(Shade(Ramp::SandLight, 1), 1));
  for (int i = 1; i < 4; ++i) {
    const double y = r.top() + r.height() * (0.3 + i * 0.15);
    p.drawLine(QPointF(r.left() + r.width() * 0.2, y), QPointF(r.right() - r.width() * 0.25, y + 1));
  }
  p.restore();
  p.setPen(QPen(Shade(Ramp::Olive, 1), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(b);
}

}  // namespace

QImage DrawCourse(const PictureInfo& info) {
  QImage img(info.width, info.height(), QImage::Format_RGB32);
  img.fill(Shade(Ramp::Rough, 3));
  auto p = CrispPainter(img);
  course::PaintSky(*p, course::kSkyBottom);
  course::PaintTreeLine(*p, course::kSkyBottom);
  // Starts at y 112 to cut the near canopies off in a straight edge. The height runs past the
  // picture's bottom, where it is clipped.
  p->fillRect(0, course::kTreesBottom - 6, 640, 480, Shade(Ramp::Rough, 3));
  RoughTexture(*p);
  Stripes(*p, course::FairwayShape(), Shade(Ramp::Grass, 6), Shade(Ramp::Grass, 7));
  p->setPen(QPen(Shade(Ramp::Grass, 4), 1));
  // The brush left over from the tree line would otherwise fill the outlined shapes and wipe out
  // their stripes.
  p->setBrush(Qt::NoBrush);
  p->drawPath(course::FairwayShape());
  Stripes(*p, course::GreenShape(), Shade(Ramp::Grass, 8), Shade(Ramp::Grass, 9));
  p->setPen(QPen(Shade(Ramp::Grass, 5), 2));
  p->drawPath(course::GreenShape());
  Water(*p);
  // Bunkers 1 and 2 overlap the fairway, so they must be painted after it.
  for (int i = 0; i < course::kBunkers; ++i) Bunker(*p, course::BunkerShape(i));
  // Reeds on the bank, bushes in the rough.
  for (QPoint at : {QPoint(280, 206), QPoint(178, 318), QPoint(150, 432), QPoint(96, 452), QPoint(230, 186)})
    Reeds(*p, at);
  for (auto [at, r] : {std::pair{QPoint(470, 160), 10}, std::pair{QPoint(560, 150), 12},
                       std::pair{QPoint(608, 420), 11}, std::pair{QPoint(90, 148), 9},
                       std::pair{QPoint(500, 455), 12}})
    Bush(*p, at, r);
  return img;
}

}  // namespace artgen
