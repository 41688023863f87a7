/*
 * Builds poses in frame coordinates, with y growing downwards, and draws the golfer together with
 * his bag. Stand sets facing, hips and feet, then hangs the arms from the resulting shoulders;
 * Walk turns that pose into a step, and Mirror flips a finished one. Hands are stored as points of
 * their own, so a later change to hips or lean doesn't carry them along.
 */
#include "golfer_poses.h"

#include "draw_util.h"
#include "palette.h"
#include "props.h"

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

QPointF Heading(Facing f) {
  switch (f) {
    case Facing::N: return {0, -1};
    case Facing::NE: return {0.75, -0.65};
    case Facing::E: return {1, 0};
    case Facing::SE: return {0.75, 0.65};
    case Facing::S: return {0, 1};
    case Facing::SW: return {-0.75, 0.65};
    case Facing::W: return {-1, 0};
    case Facing::NW: return {-0.75, -0.65};
  }
  return {0, 1};
}

}  // namespace

GolferPose Stand(Facing f, double x) {
  GolferPose g;
  g.facing = f;
  g.hip = {x, 70};
  const QPointF h = Heading(f);
  // Feet side by side across his heading.
  const QPointF across(h.y(), -h.x());  // towards his left hand
  const double spread = 6;
  // The 0.4 flattens depth: facing S the feet lie 6 either side of x, facing SE the left one is
  // 3.9 right and 1.8 up.
  QPointF l = QPointF(x, kGround) + QPointF(across.x() * spread, across.y() * spread * 0.4);
  QPointF r = QPointF(x, kGround) - QPointF(across.x() * spread, across.y() * spread * 0.4);
  if (f == Facing::E || f == Facing::W) {
    // In profile the feet sit almost behind each other.
    l = {x + 2, kGround - 1};
    r = {x - 2, kGround};
    // The farther foot sits 1 higher: his left facing E, his right facing W.
    if (f == Facing::W) std::swap(l, r);
  }
  g.footL = l;
  g.footR = r;
  HangArms(g);
  return g;
}

// Overwrites both hands, so it must come after hip and lean are set and before any adjustment of
// the hands.
void HangArms(GolferPose& g, double swing) {
  const QPointF sl = ShoulderL(g), sr = ShoulderR(g);
  const double outL = sl.x() >= g.hip.x() ? 4 : -4;
  const double outR = sr.x() >= g.hip.x() ? 4 : -4;
  g.handL = sl + QPointF(outL + swing, 19);
  g.handR = sr + QPointF(outR - swing, 19);
}

GolferPose Walk(Facing f, int phase, double x) {
  GolferPose g = Stand(f, x);
  const QPointF h = Heading(f);
  // Phase 0 and 2: a foot forward; 1 and 3: passing, body up.
  const double s = phase == 0 ? 1 : (phase == 2 ? -1 : 0);
  // At phase 0 facing E the left foot goes 7 right and the right foot 7 left; facing S the shift
  // is only 4, down and up.
  const QPointF fwd(h.x() * 7 * s, h.y() * 4 * s);
  g.footL += fwd;
  g.footR -= fwd;
  if (phase == 1) g.footR += QPointF(0, -4);
  if (phase == 3) g.footL += QPointF(0, -4);
  const double bob = (phase % 2 == 1) ? -2 : 0;
  g.hip += QPointF(0, bob);
  g.lean = h.x() * 2;
  // Stand hung the arms before the hips and lean changed, so they are hung afresh.
  HangArms(g);
  // Arms swing against the legs.
  g.handL -= QPointF(h.x() * 5 * s, h.y() * 3 * s);
  g.handR += QPointF(h.x() * 5 * s, h.y() * 3 * s);
  return g;
}

bool BagInFront(Facing f) {
  return f == Facing::N || f == Facing::NE || f == Facing::NW || f == Facing::E || f == Facing::W;
}

// Called on both sides of DrawGolfer with opposite values of front; the facing lets just one of
// the two calls draw.
void DrawCarriedBag(QPainter& p, const GolferPose& g, bool front) {
  if (front != BagInFront(g.facing)) return;
  // Slung over his right shoulder, hanging diagonally across his back.
  const QPointF sr = ShoulderR(g), sl = ShoulderL(g);
  const QPointF c = Lerp(sr, sl, 0.5) + QPointF(0, 4);
  double angle = -28;
  QPointF shift(-8, -6);
  switch (g.facing) {
    case Facing::E: angle = -18; shift = {-12, -4}; break;
    case Facing::W: angle = 18; shift = {12, -4}; break;
    case Facing::NE: angle = -24; shift = {-6, -2}; break;
    case Facing::NW: angle = 24; shift = {6, -2}; break;
    case Facing::N: angle = 26; shift = {4, -2}; break;
    case Facing::SW: angle = 26; shift = {8, -6}; break;
    default: break;
  }
  p.save();
  // These act last to first: the picture's point (16.5, 30) becomes the pivot, about which it is
  // shrunk, turned and then moved into place.
  p.translate(c + shift);
  p.rotate(angle);
  p.scale(0.85, 0.85);
  p.drawImage(QPointF(-16.5, -30), BagPicture());
  p.restore();
}

void DrawWithBag(QPainter& p, const GolferPose& g) {
  DrawCarriedBag(p, g, false);
  DrawGolfer(p, g);
  DrawCarriedBag(p, g, true);
}

}  // namespace artgen

namespace artgen {

// Fields not set below, such as stoop, face and clubBehind, carry over unchanged. With axis 29.5 a
// hip at x 30 lands at 29.
GolferPose Mirror(const GolferPose& g, double axis) {
  auto m = [axis](QPointF q) { return QPointF(2 * axis - q.x(), q.y()); };
  GolferPose r = g;
  switch (g.facing) {
    case Facing::E: r.facing = Facing::W; break;
    case Facing::W: r.facing = Facing::E; break;
    case Facing::NE: r.facing = Facing::NW; break;
    case Facing::NW: r.facing = Facing::NE; break;
    case Facing::SE: r.facing = Facing::SW; break;
    case Facing::SW: r.facing = Facing::SE; break;
    default: break;
  }
  // Seen in a mirror his hands and feet trade sides.
  r.footL = m(g.footR);
  r.footR = m(g.footL);
  r.handL = m(g.handR);
  r.handR = m(g.handL);
  r.handLBehind = g.handRBehind;
  r.handRBehind = g.handLBehind;
  r.hip = m(g.hip);
  r.lean = -g.lean;
  r.headTilt = -g.headTilt;
  r.clubHead = m(g.clubHead);
  r.rodTip = m(g.rodTip);
  r.clubFace = -g.clubFace;
  return r;
}

void DrawStars(QPainter& p, QPointF head, int k) {
  for (int i = 0; i < 3; ++i) {
    const QPointF c = Polar(head + QPointF(0, -14), (k * 40 + i * 120) % 360, 13);
    // Averaging with the ring's middle height halves its vertical reach, so the stars circle on a
    // flat ellipse.
    const QPointF e(c.x(), c.y() * 0.5 + (head.y() - 14) * 0.5);
    QPolygonF star;
    for (int j = 0; j < 10; ++j) star << Polar(e, -90 + j * 36, j % 2 ? 1.5 : 3.5);
    Poly(p, star, Shade(Ramp::Yellow, 5), Ink());
  }
}

}  // namespace artgen
