// Between shots: the bagpipes, the stomp after a near miss, the dance for a
// holed ball and the bone dug out of a bunker.
#include "art.h"
#include "draw_util.h"
#include "golfer_poses.h"
#include "palette.h"
#include "sheet.h"

namespace artgen {
namespace {

void Note(QPainter& p, QPointF at) {
  Blob(p, at, 2.2, 1.7, Ink(), Ink());
  Line(p, at + QPointF(2, 0), at + QPointF(2, -7), Ink());
  Line(p, at + QPointF(2, -7), at + QPointF(5, -5), Ink());
}

void Steam(QPainter& p, QPointF at, int k) {
  for (int i = 0; i < 2; ++i) {
    const QPointF c = at + QPointF(i ? 9 : -9, -2 - k * 2);
    Blob(p, c, 3 + k, 2 + k * 0.5, Shade(Ramp::Gray, 14), Shade(Ramp::Gray, 8));
  }
}

void Bone(QPainter& p, QPointF a, QPointF b) {
  Limb(p, {a, b}, 5, Shade(Ramp::Cream, 4), Ink());
  for (QPointF e : {a, b}) {
    const QPointF d = (b - a) / 10;
    const QPointF n(-d.y(), d.x());
    Blob(p, e + n * 0.35, 3.2, 3.2, Shade(Ramp::Cream, 4), Ink());
    Blob(p, e - n * 0.35, 3.2, 3.2, Shade(Ramp::Cream, 4), Ink());
  }
  Limb(p, {Lerp(a, b, 0.1), Lerp(a, b, 0.9)}, 4, Shade(Ramp::Cream, 4), Shade(Ramp::Cream, 4));
  Line(p, Lerp(a, b, 0.2) + QPointF(0, -1), Lerp(a, b, 0.7) + QPointF(0, -1), Shade(Ramp::Cream, 5));
}

}  // namespace

QImage DrawPipes(const PictureInfo& info) {
  // A tartan bag under his left arm, drones over the shoulder, cheeks puffed.
  Sheet sheet(info);
  for (int f = 0; f < 2; ++f) {
    auto p = sheet.Frame(f);
    GolferPose g = Stand(Facing::S);
    g.face = f == 0 ? Face::Puff : Face::Squint;
    g.handR = {32, 64};
    g.handL = {37, 72};
    const QPointF head = HeadCentre(g);
    // Drones behind his shoulder.
    for (int i = 0; i < 3; ++i) {
      const QPointF base(50 + i * 3, 50);
      const QPointF top = base + QPointF(6 + i * 3, -26 - i * 4 + f * (i - 1));
      Limb(*p, {base, top}, 2.5, Shade(Ramp::Brown, 2), Ink());
      Blob(*p, top, 2.5, 2, Shade(Ramp::Cream, 4), Ink());
    }
    DrawGolfer(*p, g);
    // The bag, squeezed in one frame, full in the other.
    const double r = f == 0 ? 9 : 11;
    const QPointF bag(53, 60);
    Blob(*p, bag, r, r * 0.8, Shade(Ramp::Red, 3), Ink());
    p->save();
    QPainterPath clip;
    clip.addEllipse(bag, r, r * 0.8);
    p->setClipPath(clip, Qt::IntersectClip);
    for (int i = -3; i <= 3; ++i) {
      Line(*p, bag + QPointF(i * 4, -12), bag + QPointF(i * 4, 12), Shade(Ramp::Navy, 3));
      Line(*p, bag + QPointF(-12, i * 4), bag + QPointF(12, i * 4), Shade(Ramp::Green, 3));
    }
    p->restore();
    Spot(*p, bag + QPointF(-3, -4), 2.5, 1.5, Shade(Ramp::Red, 6));
    // Blowpipe to his mouth, chanter down in front.
    Line(*p, head + QPointF(2, 8), bag + QPointF(-4, -6), Ink(), 3);
    Line(*p, head + QPointF(2, 8), bag + QPointF(-4, -6), Shade(Ramp::Brown, 3));
    Limb(*p, {bag + QPointF(-10, 4), QPointF(34, 80)}, 3, Shade(Ramp::Brown, 2), Ink());
    Blob(*p, g.handR, 3.2, 3.2, Shade(Ramp::Skin, 4), Ink());
    Blob(*p, g.handL, 3.2, 3.2, Shade(Ramp::Skin, 4), Ink());
    Blob(*p, ShoulderL(g) + QPointF(4, 8), 3.2, 3.2, Shade(Ramp::Skin, 4), Ink());
    Note(*p, {f ? 70.0 : 66.0, f ? 16.0 : 22.0});
    Note(*p, {f ? 12.0 : 16.0, f ? 26.0 : 18.0});
  }
  return sheet.Take();
}

QImage DrawStomp(const PictureInfo& info) {
  // Fists up, then stamping one foot and the other; the cap jumps.
  Sheet sheet(info);
  for (int f = 0; f < 5; ++f) {
    auto p = sheet.Frame(f);
    GolferPose g = Stand(Facing::S);
    g.face = Face::Angry;
    g.footL = {46, kGround};
    g.footR = {26, kGround};
    if (f == 1) g.footR = {24, kGround - 16};
    if (f == 3) g.footL = {48, kGround - 16};
    g.hip += QPointF(f == 1 ? 2 : (f == 3 ? -2 : 0), (f == 2 || f == 4) ? 3 : 0);
    g.lean = (f == 1 ? 2 : (f == 3 ? -2 : 0));
    g.handL = ShoulderL(g) + QPointF(6, (f % 2) ? -8 : 4);
    g.handR = ShoulderR(g) + QPointF(-6, (f % 2) ? 4 : -8);
    g.capLift = (f == 2 || f == 4) ? 5 : 0;
    DrawGolfer(*p, g);
    Steam(*p, HeadCentre(g) + QPointF(0, -14), f % 2);
    if (f == 2 || f == 4) {
      // Dust where the foot lands.
      const QPointF foot = f == 2 ? g.footR : g.footL;
      Blob(*p, foot + QPointF(-8, -2), 3, 2, Shade(Ramp::Tan, 5), Shade(Ramp::Tan, 3));
      Blob(*p, foot + QPointF(8, -3), 3, 2, Shade(Ramp::Tan, 5), Shade(Ramp::Tan, 3));
    }
  }
  return sheet.Take();
}

QImage DrawDance(const PictureInfo& info) {
  // A jig: arms up, one leg kicked, then the other.
  Sheet sheet(info);
  for (int f = 0; f < 2; ++f) {
    GolferPose g = Stand(Facing::S);
    g.face = Face::Happy;
    g.hip += QPointF(0, -4);
    if (f == 0) {
      g.footL = {56, kGround - 10};
      g.footR = {32, kGround - 2};
      g.handL = ShoulderL(g) + QPointF(10, -16);
      g.handR = ShoulderR(g) + QPointF(-6, -20);
      g.lean = -3;
    } else {
      g.footR = {16, kGround - 10};
      g.footL = {40, kGround - 2};
      g.handR = ShoulderR(g) + QPointF(-10, -16);
      g.handL = ShoulderL(g) + QPointF(6, -20);
      g.lean = 3;
    }
    g.headTilt = g.lean;
    g.capLift = 3;
    auto p = sheet.Frame(f);
    DrawGolfer(*p, g);
    Note(*p, {f ? 8.0 : 70.0, 20.0});
  }
  return sheet.Take();
}

QImage DrawBone(const PictureInfo& info) {
  // Sunk to his middle in the bunker: he climbs, finds a bone and shows it.
  Sheet sheet(info);
  for (int f = 0; f < 6; ++f) {
    auto p = sheet.Frame(f);
    GolferPose g = Stand(Facing::S);
    g.face = f == 0 ? Face::Surprised : Face::Happy;
    g.capLift = f == 0 ? 0 : 2;
    if (f == 0) {
      g.handL = ShoulderL(g) + QPointF(10, -14);
      g.handR = ShoulderR(g) + QPointF(-10, -10);
    } else {
      const double tilt = (f == 2 || f == 4) ? -4 : (f == 3 || f == 5) ? 4 : 0;
      g.handL = ShoulderL(g) + QPointF(4, -18 + tilt);
      g.handR = ShoulderR(g) + QPointF(-4, -18 - tilt);
      g.lean = tilt * 0.5;
    }
    DrawGolfer(*p, g);
    // Sand on his clothes.
    for (int i = 0; i < 6; ++i)
      p->fillRect(QRectF(24 + i * 5, 62 + (i * 7) % 12, 2, 1), Shade(Ramp::Tan, 6));
    if (f > 0) Bone(*p, g.handR + QPointF(-6, -2), g.handL + QPointF(6, -2));
  }
  return sheet.Take();
}

}  // namespace artgen
