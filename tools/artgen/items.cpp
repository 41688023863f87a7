// What comes out of the bag, each held at the same grip point so that it
// sits in the golfer's hand: 0 the club, 1 the bagpipes, 2..9 silly things
// he only waves about, 10..16 the one that goes off.
#include "art.h"
#include "draw_util.h"
#include "palette.h"
#include "props.h"
#include "sheet.h"

#include <cmath>

namespace artgen {
namespace {

// The items are laid out as offsets from this point, with negative y reaching up, and DrawStuff
// mirrors about the same x, so the held spot stays put in each frame.
const QPointF G = kItemGrip;

void Club(QPainter& p) {
  // Held upright by the grip; the wooden head at the top.
  const QPointF head = G + QPointF(10, -44);
  // The broad ink stroke goes down first so that it edges the steel drawn over it; the grip and
  // the head then cover the shaft's two ends.
  Line(p, G + QPointF(-1, 6), head, Ink(), 3);
  Line(p, G + QPointF(-1, 6), head, Shade(Ramp::Steel, 6));
  Limb(p, {G + QPointF(-1, 7), G + QPointF(0, -3)}, 3, Shade(Ramp::Gray, 3), Ink());
  Blob(p, head + QPointF(3, -1), 5, 3, Shade(Ramp::Brown, 2), Ink());
  Spot(p, head + QPointF(2, -2), 2, 1, Shade(Ramp::Brown, 5));
}

void Pipes(QPainter& p) {
  // The pipes fan out as they rise: their tops lie 5 apart against 3 at the foot, each 3 higher
  // than the last. The feet end inside the bag, which is drawn next and hides them.
  for (int i = 0; i < 3; ++i)
    Limb(p, {G + QPointF(4 + i * 3, -8), G + QPointF(10 + i * 5, -34 - i * 3)}, 2.5, Shade(Ramp::Brown, 2), Ink());
  Blob(p, G + QPointF(8, -6), 10, 8, Shade(Ramp::Red, 3), Ink());
  for (int i = -2; i <= 2; ++i) Line(p, G + QPointF(4 + i * 4, -13), G + QPointF(4 + i * 4, 1), Shade(Ramp::Navy, 3));
  Limb(p, {G + QPointF(0, 0), G + QPointF(-6, 18)}, 3, Shade(Ramp::Brown, 2), Ink());
}

void Banana(QPainter& p) {
  QPainterPath b;
  b.moveTo(G + QPointF(0, 2));
  // Up the outer edge to the tip, back down the inner edge, then closed across the 4-pixel end at
  // the grip.
  b.cubicTo(G + QPointF(-6, -14), G + QPointF(4, -28), G + QPointF(16, -30));
  b.cubicTo(G + QPointF(8, -22), G + QPointF(2, -12), G + QPointF(4, 2));
  b.closeSubpath();
  Shape(p, b, Shade(Ramp::Yellow, 5), Ink());
  Line(p, G + QPointF(1, -8), G + QPointF(4, -20), Shade(Ramp::Yellow, 7));
  Blob(p, G + QPointF(16, -30), 1.5, 1.5, Shade(Ramp::Brown, 2), Ink());
}

void Chicken(QPainter& p) {
  // A rubber chicken held by its feet.
  Limb(p, {G + QPointF(0, 0), G + QPointF(2, -8)}, 1.5, Shade(Ramp::Orange, 4), Ink());
  // Body, neck and head stack upwards from the feet, each drawn over the end of the one before.
  Blob(p, G + QPointF(4, -18), 6, 10, Shade(Ramp::Yellow, 6), Ink());
  Limb(p, {G + QPointF(6, -26), G + QPointF(8, -36)}, 3, Shade(Ramp::Yellow, 6), Ink());
  Blob(p, G + QPointF(8, -38), 3.5, 3, Shade(Ramp::Yellow, 6), Ink());
  Poly(p, QPolygonF({G + QPointF(11, -39), G + QPointF(16, -37), G + QPointF(11, -36)}), Shade(Ramp::Orange, 4), Ink());
  Blob(p, G + QPointF(7, -42), 2, 1.5, Shade(Ramp::Red, 4), Ink());
  p.fillRect(QRectF(G.x() + 8, G.y() - 39, 1, 1), Ink());
}

void Umbrella(QPainter& p) {
  Line(p, G + QPointF(0, 4), G + QPointF(4, -34), Ink(), 2);
  QPainterPath c;
  const QPointF top = G + QPointF(4, -36);
  c.moveTo(top + QPointF(-22, 8));
  // The curve does not reach its control point: it peaks about 3.5 above top. Closing the path
  // then gives the canopy its straight lower edge.
  c.quadTo(top + QPointF(0, -14), top + QPointF(22, 6));
  c.closeSubpath();
  Shape(p, c, Shade(Ramp::Blue, 4), Ink());
  p.save();
  // The yellow panels reach past the canopy, so they are cut to its path; restore lifts the clip
  // again before the handle is drawn.
  p.setClipPath(c);
  Spot(p, top + QPointF(-10, 4), 5, 12, Shade(Ramp::Yellow, 5));
  Spot(p, top + QPointF(10, 4), 5, 12, Shade(Ramp::Yellow, 5));
  p.restore();
  p.setPen(QPen(Ink(), 2));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
  // the lower half of the circle: a hook whose right end meets the foot of the shaft.
  p.drawArc(QRectF(G.x() - 5, G.y() + 1, 6, 6), 180 * 16, 180 * 16);
}

void Sandwich(QPainter& p) {
  const QPointF c = G + QPointF(2, -8);
  Poly(p, QPolygonF({c + QPointF(-12, 6), c + QPointF(12, 6), c + QPointF(0, -12)}), Shade(Ramp::Tan, 5), Ink());
  // The fillings follow the slope of the bread. The triangle is 24 wide at y = 6 and closes at y =
  // -12, so its half width is 10 at y = 3, 8 at y = 0 and 6 at y = -3, just the lengths used here.
  Line(p, c + QPointF(-10, 3), c + QPointF(10, 3), Shade(Ramp::Green, 4), 2);
  Line(p, c + QPointF(-8, 0), c + QPointF(8, 0), Shade(Ramp::Red, 4), 2);
  Line(p, c + QPointF(-6, -3), c + QPointF(6, -3), Shade(Ramp::Yellow, 5), 1);
}

void Racket(QPainter& p) {
  Limb(p, {G + QPointF(0, 4), G + QPointF(3, -14)}, 3, Shade(Ramp::Brown, 3), Ink());
  const QPointF h = G + QPointF(5, -26);
  // The face is filled first, then the red rim goes just inside its outline, and the strings are
  // laid over both.
  Blob(p, h, 9, 12, Shade(Ramp::Cream, 5), Ink());
  p.setPen(QPen(Shade(Ramp::Red, 3), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(h, 8, 11);
  for (int i = -2; i <= 2; ++i) {
    Line(p, h + QPointF(i * 3, -9), h + QPointF(i * 3, 9), Shade(Ramp::Gray, 9));
    Line(p, h + QPointF(-7, i * 3.5), h + QPointF(7, i * 3.5), Shade(Ramp::Gray, 9));
  }
}

void Teddy(QPainter& p) {
  const QPointF c = G + QPointF(3, -14);
  // The ears come before the head so that it overlaps them. The bow tie is drawn last, over the
  // seam between head and body.
  Blob(p, c + QPointF(-6, -13), 3, 3, Shade(Ramp::Brown, 4), Ink());
  Blob(p, c + QPointF(6, -13), 3, 3, Shade(Ramp::Brown, 4), Ink());
  Blob(p, c + QPointF(0, 4), 8, 9, Shade(Ramp::Brown, 4), Ink());
  Blob(p, c + QPointF(0, -8), 7, 6, Shade(Ramp::Brown, 4), Ink());
  Spot(p, c + QPointF(0, -6), 3, 2, Shade(Ramp::Tan, 6));
  p.fillRect(QRectF(c.x() - 3, c.y() - 10, 1.5, 1.5), Ink());
  p.fillRect(QRectF(c.x() + 2, c.y() - 10, 1.5, 1.5), Ink());
  Spot(p, c + QPointF(0, 5), 4, 4, Shade(Ramp::Tan, 5));
  Blob(p, c + QPointF(0, -1), 3, 1.5, Shade(Ramp::Red, 4), Ink());  // bow tie
}

void Duck(QPainter& p) {
  const QPointF c = G + QPointF(2, -10);
  Blob(p, c, 9, 6, Shade(Ramp::Yellow, 5), Ink());
  Blob(p, c + QPointF(5, -8), 5, 5, Shade(Ramp::Yellow, 5), Ink());
  // The beak points right here; the mirroring in DrawStuff turns it to the left of the frame.
  Poly(p, QPolygonF({c + QPointF(9, -9), c + QPointF(15, -7), c + QPointF(9, -5)}), Shade(Ramp::Orange, 4), Ink());
  p.fillRect(QRectF(c.x() + 6, c.y() - 10, 1.5, 1.5), Ink());
  Spot(p, c + QPointF(-3, -2), 3, 1.5, Shade(Ramp::Yellow, 7));
}

void Flowers(QPainter& p) {
  // Stems stop 2 pixels below their flower's centre, where the blossom covers the end. The middle
  // one is 6 longer, so its flower at -30 stands above its neighbours at -24.
  for (int i = -1; i <= 1; ++i) Line(p, G + QPointF(0, 2), G + QPointF(i * 8, -22 - (i == 0 ? 6 : 0)), Shade(Ramp::Green, 3), 2);
  const Ramp petals[] = {Ramp::Pink, Ramp::Yellow, Ramp::Purple};
  for (int i = -1; i <= 1; ++i) {
    const QPointF c = G + QPointF(i * 8, -24 - (i == 0 ? 6 : 0));
    for (int k = 0; k < 5; ++k) Blob(p, Polar(c, k * 72, 3.5), 2.5, 2.5, Shade(petals[i + 1], 5), Ink());
    Blob(p, c, 2, 2, Shade(Ramp::Orange, 4), Ink());
  }
  // The paper comes last to hide the stems where they run together at the grip.
  Poly(p, QPolygonF({G + QPointF(-6, -6), G + QPointF(6, -6), G + QPointF(2, 4), G + QPointF(-2, 4)}),
       Shade(Ramp::Cream, 5), Ink());
}

// The bomb: lit (k 0..2), the flash (3), the smoke (4..6).
void Bomb(QPainter& p, int k) {
  const QPointF c = G + QPointF(2, -10);
  if (k <= 2) {
    Blob(p, c, 9, 9, Shade(Ramp::Gray, 2), Ink());
    Spot(p, c + QPointF(-3, -3), 2.5, 2, Shade(Ramp::Gray, 8));
    p.fillRect(QRectF(c.x() - 3, c.y() - 11, 6, 3), Shade(Ramp::Gray, 5));
    // The fuse burns down with k: 9, 6, then 3, which brings the tip from (8.5, -20) through (7,
    // -17) to (5.5, -14) relative to c.
    const double fuse = 9 - k * 3;
    const QPointF tip = c + QPointF(4 + fuse * 0.5, -11 - fuse);
    Line(p, c + QPointF(1, -11), tip, Shade(Ramp::Tan, 4), 1.5);
    for (int i = 0; i < 6; ++i) {
      // Six sparks alternate between lengths 3 and 5; the 25 degree turn per frame makes them
      // flicker.
      const QPointF s = Polar(tip, i * 60 + k * 25, 3 + (i % 2) * 2);
      Line(p, tip, s, Shade(Ramp::Yellow, 6 - (i % 2) * 2));
    }
    return;
  }
  if (k == 3) {
    QPolygonF burst;
    // Sixteen points alternating between radius 26 and 10 make an eight-pointed star. The inner
    // star is turned by 11 degrees, so its spikes fall between these.
    for (int i = 0; i < 16; ++i) burst << Polar(c, i * 22.5, i % 2 ? 10 : 26);
    Poly(p, burst, Shade(Ramp::Orange, 4), Shade(Ramp::Red, 2));
    QPolygonF inner;
    for (int i = 0; i < 16; ++i) inner << Polar(c, i * 22.5 + 11, i % 2 ? 6 : 15);
    Poly(p, inner, Shade(Ramp::Yellow, 6), Shade(Ramp::Yellow, 4));
    Spot(p, c, 4, 4, White());
    return;
  }
  // As s goes 0, 1, 2 the radius shrinks from 14 to 11 to 8, the puffs spread by 1, 1.3 and 1.6
  // and rise by 0, 6 and 12, and their number falls from 6 to 4 to 2, the last in the list going
  // first.
  const int s = k - 4;  // the cloud thins out
  const double r = 14 - s * 3;
  const QPointF puffs[] = {{0, 0}, {-10, -6}, {10, -5}, {-4, -14}, {7, -15}, {0, 6}};
  for (int i = 0; i < 6 - s * 2; ++i)
    Blob(p, c + puffs[i] * (1 + s * 0.3) + QPointF(0, -s * 6), r * 0.6, r * 0.5, Shade(Ramp::Gray, 9 + s), Shade(Ramp::Gray, 5));
}

}  // namespace

QImage DrawStuff(const PictureInfo& info) {
  Sheet sheet(info);
  // The position in this table is the frame number, so reordering it changes which item a frame
  // shows.
  void (*items[])(QPainter&) = {Club, Pipes, Banana, Chicken, Umbrella, Sandwich, Racket, Teddy, Duck, Flowers};
  // The items are drawn behind the golfer, so they stick out away from
  // him: mirrored about the grip, towards the left of the frame.
  auto frame = [&](int f) {
    auto p = sheet.Frame(f);
    // Together the two calls map x to 80 - x: the grip at 40 stays where it is, while the club's
    // head moves from 50 to 30. The translation must come first, since QPainter applies the later
    // call to the coordinates first.
    p->translate(2 * G.x(), 0);
    p->scale(-1, 1);
    return p;
  };
  for (int f = 0; f < 10; ++f) items[f](*frame(f));
  // Bomb counts its stages from 0, so frames 10..12 are lit, 13 is the flash and 14..16 the smoke.
  for (int f = 10; f < 17; ++f) Bomb(*frame(f), f - 10);
  return sheet.Take();
}

}  // namespace artgen
