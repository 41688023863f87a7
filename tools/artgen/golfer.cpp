/*
 * Draws the golfer from a GolferPose as layered cartoon shapes. Shoulders and head are worked out
 * from the hip point, lean, stoop and facing, while hands, feet and club head are taken from the
 * pose as given; knees and elbows are then fitted in between. DrawGolfer paints from back to
 * front: shadow, arms and club marked as behind, legs, torso, head, then the club and arms in
 * front. Nothing is sorted later, so the order of those calls alone decides what hides what.
 */
#include "golfer.h"

#include "draw_util.h"
#include "palette.h"

#include <cmath>

namespace artgen {
namespace {

// Which way his front points across the picture: +1 right, -1 left, 0 neither.
int Side(Facing f) {
  // The result is also used as a factor on sideways offsets, so these vanish when he faces N or S
  // and mirror between right and left.
  switch (f) {
    case Facing::SE: case Facing::E: case Facing::NE: return 1;
    case Facing::SW: case Facing::W: case Facing::NW: return -1;
    default: return 0;
  }
}
bool Back(Facing f) { return f == Facing::N || f == Facing::NE || f == Facing::NW; }
bool Profile(Facing f) { return f == Facing::E || f == Facing::W; }

// The y axis points down: upright he has his shoulders 24 above the hip, and a stoop of 6 brings
// them to 18 above it.
QPointF ShoulderCentre(const GolferPose& g) { return g.hip + QPointF(g.lean, -24 + g.stoop); }

// Shoulder offsets from the shoulder centre: his left, then his right.
void ShoulderOffsets(Facing f, QPointF& l, QPointF& r) {
  // Facing S, his left is on the right of the picture; facing N it is on the left. In the other
  // six views the shoulder on the side he faces is raised by 1 pixel, and on the diagonals it is
  // also drawn in from 10 to 8.
  switch (f) {
    case Facing::S: l = {12, 0}; r = {-12, 0}; break;
    case Facing::N: l = {-12, 0}; r = {12, 0}; break;
    case Facing::SE: l = {8, -1}; r = {-10, 0}; break;
    case Facing::SW: l = {10, 0}; r = {-8, -1}; break;
    case Facing::NE: l = {-10, 0}; r = {8, -1}; break;
    case Facing::NW: l = {-8, -1}; r = {10, 0}; break;
    case Facing::E: l = {3, -1}; r = {-3, 0}; break;
    case Facing::W: l = {3, 0}; r = {-3, -1}; break;
  }
}

// The elbow of an arm of two 12-pixel bones, bent away from the body.
QPointF Elbow(QPointF s, QPointF h, double bodyX) {
  const QPointF d = h - s;
  const double len = std::hypot(d.x(), d.y());
  const QPointF mid = (s + h) / 2;
  // A nearly stretched arm gets no bend, and hands farther off than 24 pixels simply stretch it.
  // The lower limit avoids dividing by a length near zero below.
  if (len >= 23.5 || len < 0.5) return mid;
  // Half the arm is a right triangle with the 12-pixel bone as its long side. For a hand 12 away
  // that gives the root of 144 - 36, about 10.4, which the factor 0.8 below flattens to 8.3.
  const double off = std::sqrt(12.0 * 12.0 - (len / 2) * (len / 2));
  QPointF n(-d.y() / len, d.x() / len);
  const double out = mid.x() - bodyX;
  // Of the two directions square to the arm, take the one pointing away from bodyX.
  if ((n.x() < 0) != (out < 0)) n = -n;
  if (std::abs(out) < 1 && n.y() < 0) n = -n;  // arms in front bend downwards
  return mid + n * off * 0.8;
}

QColor Sk(int s) { return Shade(Ramp::Skin, s); }

void Leg(QPainter& p, QPointF hipJoint, QPointF foot, int side, bool front) {
  // The foot point is at the shoe, so the ankle sits 4 above it. The knee lies a little past
  // halfway and is pushed 1.5 pixels the way he faces.
  const QPointF ankle = foot + QPointF(0, -4);
  const QPointF knee = Lerp(hipJoint, ankle, 0.55) + QPointF(side * 1.5, 0);
  // Argyle sock: cream with a red diamond.
  Limb(p, {knee, ankle}, 6, Shade(Ramp::Cream, 3), Ink());
  Spot(p, Lerp(knee, ankle, 0.5), 1.5, 2, Shade(Ramp::Red, 4));
  // Baggy plus-fours down to below the knee.
  Limb(p, {hipJoint, knee + QPointF(0, 1)}, 11, Shade(Ramp::Plaid, 3), Ink());
  Line(p, Lerp(hipJoint, knee, 0.3) + QPointF(-2, 0), Lerp(hipJoint, knee, 0.9) + QPointF(-2, 0),
       Shade(Ramp::Plaid, 2));
  Spot(p, Lerp(hipJoint, knee, 0.45) + QPointF(2, -1), 1.5, 2.5, Shade(Ramp::Plaid, 5));
  // Two-tone shoe pointing where he faces.
  const double len = side != 0 ? 6 : 4.5;
  const QPointF toe = foot + QPointF(side * 2.5, front ? 0.5 : 0);
  Blob(p, toe, len, 2.8, Shade(Ramp::Brown, 3), Ink());
  Spot(p, toe + QPointF(side * 2, -0.5), 2, 1.2, Shade(Ramp::Cream, 4));
}

void Arm(QPainter& p, QPointF shoulder, QPointF hand, double bodyX) {
  // The sleeve runs all the way to the hand point, and the hand drawn last covers its end.
  const QPointF e = Elbow(shoulder, hand, bodyX);
  // Shirt sleeves under the sleeveless sweater.
  Limb(p, {shoulder, e, hand}, 6, Shade(Ramp::Cream, 3), Ink());
  Line(p, shoulder + QPointF(0, -1), e + QPointF(0, -1), Shade(Ramp::Cream, 5));
  Line(p, Lerp(e, hand, 0.7) + QPointF(-2, 0), Lerp(e, hand, 0.7) + QPointF(2, 0), Shade(Ramp::Cream, 1));
  Blob(p, hand, 3.2, 3.2, Sk(4), Ink());
}

void Torso(QPainter& g, const GolferPose& pose) {
  const int side = Side(pose.facing);
  const QPointF sc = ShoulderCentre(pose);
  const QPointF belly = Lerp(pose.hip, sc, 0.45) + QPointF(side * 3, 2);
  const double rx = Profile(pose.facing) ? 15 : 18;
  // Outline pass for chest and belly, then the fills, so they merge.
  g.setPen(QPen(Ink(), 3));
  g.setBrush(Ink());
  g.drawEllipse(belly, rx, 16);
  g.drawEllipse(sc + QPointF(side * 1.0, 5), Profile(pose.facing) ? 9 : 13, 8);
  g.setPen(Qt::NoPen);
  g.setBrush(Shade(Ramp::Yellow, 3));
  g.drawEllipse(belly, rx, 16);
  g.drawEllipse(sc + QPointF(side * 1.0, 5), Profile(pose.facing) ? 9 : 13, 8);
  // Flat shade on the side away from the light (the light comes from the upper left).
  g.save();
  // The clip is the belly ellipse alone, so shade, diamonds and neck are cut off at its edge until
  // the restore. Intersecting keeps a clip the caller may have set.
  QPainterPath clip;
  clip.addEllipse(belly, rx, 16);
  g.setClipPath(clip, Qt::IntersectClip);
  Spot(g, belly + QPointF(rx * 0.55, 4), rx * 0.7, 16, Shade(Ramp::Yellow, 2));
  if (!Back(pose.facing)) {
    // Argyle diamonds down the front.
    const double fx = belly.x() + side * 5;
    for (int k = -1; k <= 1; ++k) {
      // The outer diamonds hang 2 lower than the middle one and, in a turned view, slip 2 pixels
      // back: facing right they sit at fx - 11 and fx + 7.
      const QPointF c(fx + k * 9 - side * std::abs(k) * 2, belly.y() - 2 + std::abs(k) * 2);
      QPolygonF dia({c + QPointF(0, -5), c + QPointF(4, 0), c + QPointF(0, 5), c + QPointF(-4, 0)});
      g.setPen(Qt::NoPen);
      g.setBrush(k == 0 ? Shade(Ramp::Red, 4) : Shade(Ramp::Navy, 3));
      g.drawPolygon(dia);
    }
    // V neck.
    QPolygonF v({sc + QPointF(side * 3 - 5, 0), sc + QPointF(side * 3 + 5, 0), sc + QPointF(side * 3, 8)});
    g.setBrush(Shade(Ramp::Cream, 4));
    g.drawPolygon(v);
  }
  g.restore();
  Spot(g, belly + QPointF(-rx * 0.45, -7), 3.5, 2.5, Shade(Ramp::Yellow, 6));
  // Waistband.
  Line(g, pose.hip + QPointF(-11, -1), pose.hip + QPointF(11, -1), Shade(Ramp::Yellow, 1));
}

void Eyes(QPainter& p, QPointF a, QPointF b, Face f, bool both) {
  // which is 0 for the eye on the left of the picture and 1 for the one on the right; the angry
  // brows need it to mirror each other.
  auto eye = [&](QPointF c, int which) {
    switch (f) {
      case Face::Happy:
        Line(p, c + QPointF(-1.5, 0.5), c + QPointF(0, -1), Ink());
        Line(p, c + QPointF(0, -1), c + QPointF(1.5, 0.5), Ink());
        break;
      case Face::Squint:
        Line(p, c + QPointF(-1.5, 0), c + QPointF(1.5, 0), Ink());
        break;
      case Face::Dazed:
        Line(p, c + QPointF(-1.5, -1.5), c + QPointF(1.5, 1.5), Ink());
        Line(p, c + QPointF(-1.5, 1.5), c + QPointF(1.5, -1.5), Ink());
        break;
      case Face::Angry:
        Blob(p, c + QPointF(0, 0), 1.8, 1.8, White(), Ink());
        p.fillRect(QRectF(c.x() - 0.5, c.y() - 0.5, 1.5, 1.5), Ink());
        // Brows slanting down towards the nose.
        if (which == 0)
          Line(p, c + QPointF(-2, -4), c + QPointF(2, -2), Ink());
        else
          Line(p, c + QPointF(-2, -2), c + QPointF(2, -4), Ink());
        break;
      case Face::Surprised:
        Blob(p, c, 1.8, 2.2, White(), Ink());
        break;
      // Face::Puff ends up here too: its cheeks are added in Head, and its eyes are the ordinary
      // ones.
      default:
        // Cartoon eyes: a white with a dark pupil.
        Blob(p, c + QPointF(0, -0.5), 1.8, 2.3, White(), Ink());
        p.fillRect(QRectF(c.x() - 0.5, c.y() - 1, 1.5, 2), Ink());
        break;
    }
  };
  eye(a, 0);
  if (both) eye(b, 1);
}

void Head(QPainter& p, const GolferPose& pose) {
  const int side = Side(pose.facing);
  const QPointF h = HeadCentre(pose);
  const bool back = Back(pose.facing);
  // Ears, then the head.
  if (side == 0) {
    Blob(p, h + QPointF(-10, 1), 2.5, 3, Sk(3), Ink());
    Blob(p, h + QPointF(10, 1), 2.5, 3, Sk(3), Ink());
  }
  Blob(p, h, 10.5, 10, Sk(4), Ink());
  // In a turned view one ear shows, drawn on top of the head: 2 pixels behind the centre seen from
  // the front, 2 pixels ahead of it seen from the back.
  if (side != 0) Blob(p, h + QPointF(-side * (back ? -2 : 2), 1), 2.5, 3, Sk(3), Ink());
  // Grey-brown hair at the back and sides.
  if (back) {
    p.save();
    QPainterPath clip;
    // Slightly smaller than the head, so the hair does not paint over the head's ink rim.
    clip.addEllipse(h, 10, 9.5);
    p.setClipPath(clip, Qt::IntersectClip);
    Spot(p, h + QPointF(side * -2, 8), 9, 4, Shade(Ramp::Brown, 3));
    Line(p, h + QPointF(side * -2 - 5, 5), h + QPointF(side * -2 + 5, 5), Shade(Ramp::Brown, 4));
    p.restore();
  } else {
    Spot(p, h + QPointF(-side * 8 - (side == 0 ? 7 : 0), -1), 2.5, 4, Shade(Ramp::Brown, 3));
    if (side == 0) Spot(p, h + QPointF(7, -1), 2.5, 4, Shade(Ramp::Brown, 3));
    Spot(p, h + QPointF(-4 + side * 2, -5), 2.5, 1.5, Sk(6));  // highlight
  }
  if (!back) {
    // The features hang on this point, which moves 4 pixels towards the side he faces on a
    // diagonal, 6 in profile and not at all for S.
    const QPointF fc = h + QPointF(side * (Profile(pose.facing) ? 6 : 4), 0);
    Eyes(p, fc + QPointF(-3.5 + (side > 0 ? 1 : 0), -2), fc + QPointF(3.5 - (side < 0 ? 1 : 0), -2), pose.face,
         !Profile(pose.facing));
    if (pose.face == Face::Puff) {
      Blob(p, fc + QPointF(-5, 4), 3.5, 3, Shade(Ramp::Pink, 4), Ink());
      Blob(p, fc + QPointF(5, 4), 3.5, 3, Shade(Ramp::Pink, 4), Ink());
    }
    // Walrus moustache and a round nose.
    Blob(p, fc + QPointF(-2.5 + side * 1.5, 5), 3.5, 2, Shade(Ramp::Brown, 3), Ink());
    Blob(p, fc + QPointF(2.5 + side * 1.5, 5), 3.5, 2, Shade(Ramp::Brown, 3), Ink());
    // Drawn after the moustache so that the nose overlaps it.
    const QPointF nose = fc + QPointF(side * 4.5, 2.5);
    Blob(p, nose, 3, 2.6, Shade(Ramp::Pink, 4), Ink());
    Spot(p, nose + QPointF(-1, -1), 1, 0.8, Shade(Ramp::Pink, 6));
    if (pose.face == Face::Happy || pose.face == Face::Surprised)
      Blob(p, fc + QPointF(side * 1.5, 8.5), 2, 1.5, Shade(Ramp::Red, 2), Ink());
    if (pose.face == Face::Angry) Line(p, fc + QPointF(-2, 8.5), fc + QPointF(2, 8.5), Ink());
  }
  if (pose.soot) {
    Spot(p, h + QPointF(-4, 3), 3, 2, Shade(Ramp::Gray, 3));
    Spot(p, h + QPointF(5, -3), 2.5, 2, Shade(Ramp::Gray, 3));
  }
  // The cap: a flat top, a band and a pompom; the brim points where he faces.
  if (!pose.capOff) {
    // A positive capLift raises the whole cap off the head, brim and pompom included, because they
    // are placed from this point.
    const QPointF c = h + QPointF(side * 1.0, -9 - pose.capLift);
    if (!back) {
      // The brim goes first so that the crown covers its inner part; from behind it is left out.
      const QPointF brim = c + QPointF(side * 7, 2.5);
      Blob(p, brim, side == 0 ? 8 : 6, 1.8, Shade(Ramp::Red, 2), Ink());
    }
    Blob(p, c + QPointF(-side * 1.0, -2), 12, 5, Shade(Ramp::Red, 4), Ink());
    Spot(p, c + QPointF(-5, -4), 3.5, 1.5, Shade(Ramp::Red, 6));
    Line(p, c + QPointF(-10, 1), c + QPointF(10, 1), Shade(Ramp::Red, 2));
    Blob(p, c + QPointF(-side * 2.0, -8), 3, 3, Shade(Ramp::Yellow, 5), Ink());
  }
  if (pose.soot) {
    // Singed hair sticking up.
    for (int k = -1; k <= 1; ++k) Line(p, h + QPointF(k * 5, -9), h + QPointF(k * 7, -15), Ink());
  }
}

void ClubShaft(QPainter& p, const GolferPose& g) {
  // The club starts midway between the hands, so a pose has to bring them together for it to look
  // held.
  const QPointF grip = (g.handL + g.handR) / 2;
  // A rod runs to rodTip and returns early; clubHead and clubFace play no part in it.
  if (g.club == Club::Rod) {
    Line(p, grip, g.rodTip, Shade(Ramp::Brown, 2), 2);
    Line(p, grip, Lerp(grip, g.rodTip, 0.25), Shade(Ramp::Brown, 4), 3);
    Blob(p, grip + QPointF(0, 2), 2, 2, Shade(Ramp::Steel, 5), Ink());  // reel
    return;
  }
  Line(p, grip, g.clubHead, Ink(), 3);
  Line(p, grip, g.clubHead, Shade(Ramp::Steel, 6), 1);
  if (g.club == Club::Putter) {
    // clubFace scales the sideways offsets: 1 puts the blade from 3 left to 4 right of the club
    // head, -1 mirrors it.
    const QPointF a = g.clubHead + QPointF(-3 * g.clubFace, 0), b = g.clubHead + QPointF(4 * g.clubFace, 1);
    Limb(p, {a, b}, 2.5, Shade(Ramp::Steel, 5), Ink());
  } else {
    Blob(p, g.clubHead + QPointF(2.5 * g.clubFace, 0.5), 4.5, 2.8, Shade(Ramp::Brown, 2), Ink());
    Spot(p, g.clubHead + QPointF(1.5 * g.clubFace, -0.5), 1.5, 0.8, Shade(Ramp::Brown, 5));
  }
}

}  // namespace

QPointF ShoulderL(const GolferPose& g) {
  QPointF l, r;
  ShoulderOffsets(g.facing, l, r);
  // Arms join 4 pixels below the shoulder line: facing S without lean or stoop, the left one
  // starts 12 right of and 20 above the hip.
  return ShoulderCentre(g) + l + QPointF(0, 4);
}
QPointF ShoulderR(const GolferPose& g) {
  QPointF l, r;
  ShoulderOffsets(g.facing, l, r);
  return ShoulderCentre(g) + r + QPointF(0, 4);
}
QPointF HeadCentre(const GolferPose& g) {
  // Upright, the head centre is 35 above the hip. A positive headDrop lowers it, and a turned view
  // moves it 2 pixels the way he faces.
  return ShoulderCentre(g) + QPointF(g.headTilt + Side(g.facing) * 2, -11 + g.headDrop);
}

void DrawGolfer(QPainter& p, const GolferPose& g) {
  const int side = Side(g.facing);
  const double bodyX = ShoulderCentre(g).x();
  // A soft shadow on the grass under his feet.
  Spot(p, (g.footL + g.footR) / 2 + QPointF(0, 1), 15, 3.5, Shade(Ramp::Grass, 3));
  if (g.handLBehind) Arm(p, ShoulderL(g), g.handL, bodyX);
  if (g.handRBehind) Arm(p, ShoulderR(g), g.handR, bodyX);
  if (g.club != Club::None && g.clubBehind) ClubShaft(p, g);
  // The far leg first.
  const QPointF hipL = g.hip + QPointF(Profile(g.facing) ? 2 : (Back(g.facing) ? -7 : 7), 0);
  const QPointF hipR = g.hip + QPointF(Profile(g.facing) ? -2 : (Back(g.facing) ? 7 : -7), 0);
  // When he faces right his left leg is on the far side, so it is painted first and the right one
  // covers it; the other facings take the right leg first.
  const bool leftFar = (g.facing == Facing::E || g.facing == Facing::NE || g.facing == Facing::SE);
  if (leftFar) {
    Leg(p, hipL, g.footL, side, !Back(g.facing));
    Leg(p, hipR, g.footR, side, !Back(g.facing));
  } else {
    Leg(p, hipR, g.footR, side, !Back(g.facing));
    Leg(p, hipL, g.footL, side, !Back(g.facing));
  }
  Torso(p, g);
  if (g.soot) {
    const QPointF b = Lerp(g.hip, ShoulderCentre(g), 0.45);
    Spot(p, b + QPointF(-6, 2), 4, 3, Shade(Ramp::Gray, 4));
    Spot(p, b + QPointF(7, -5), 3, 2, Shade(Ramp::Gray, 4));
  }
  Head(p, g);
  // The club comes after torso and head but before the front arms, so that the hands close over
  // the grip.
  if (g.club != Club::None && !g.clubBehind) ClubShaft(p, g);
  if (!g.handLBehind) Arm(p, ShoulderL(g), g.handL, bodyX);
  if (!g.handRBehind) Arm(p, ShoulderR(g), g.handR, bodyX);
}

}  // namespace artgen
