// Taking an item out of the bag and fidgeting with it, the full swing, the
// putts and sighting the putt.
#include "art.h"
#include "draw_util.h"
#include "golfer_poses.h"
#include "palette.h"
#include "props.h"
#include "sheet.h"

#include <cmath>

namespace artgen {
namespace {

constexpr QPointF kBall{29.5, 91.5};  // middle of the ball lying at his feet
constexpr double kSwingX = 30;        // he stands over the ball to swing

GolferPose Address(double stoop) {
  GolferPose g = Stand(Facing::S, kSwingX);
  g.footR = {kSwingX - 11, kGround};
  g.footL = {kSwingX + 11, kGround};
  g.stoop = stoop;
  g.hip += QPointF(0, stoop * 0.4);
  g.headDrop = 2;
  return g;
}

// One frame of the swing towards the right; the left-hand swing mirrors it.
struct SwingKey {
  QPointF hands, head;
  double hipShift, stoop;
  bool behind;
  Facing facing;
  Face face;
};

const SwingKey kSwing[10] = {
    {{30, 72}, {24, 92}, 0, 4, false, Facing::S, Face::Normal},     // address
    {{27, 71}, {13, 86}, -1, 4, false, Facing::S, Face::Normal},    // takeaway
    {{22, 64}, {6, 70}, -2, 3, false, Facing::S, Face::Normal},     // halfway back
    {{19, 52}, {6, 40}, -2, 2, false, Facing::SW, Face::Squint},    // nearly at the top, turning
    {{22, 44}, {40, 30}, -3, 1, true, Facing::SW, Face::Squint},    // the top
    {{21, 60}, {4, 58}, -1, 2, false, Facing::S, Face::Angry},      // coming down
    {{30, 73}, {27, 92}, 1, 4, false, Facing::S, Face::Angry},      // impact
    {{42, 68}, {62, 82}, 3, 2, false, Facing::SE, Face::Surprised}, // through
    {{47, 52}, {68, 44}, 4, 0, false, Facing::SE, Face::Normal},    // rising
    {{44, 40}, {18, 30}, 4, -1, true, Facing::SE, Face::Happy},     // the finish he holds
};

GolferPose SwingPose(int k) {
  const SwingKey& s = kSwing[k];
  GolferPose g = Address(s.stoop);
  g.facing = s.facing;
  g.hip += QPointF(s.hipShift, 0);
  g.lean = s.hipShift * 0.8;
  g.handL = s.hands + QPointF(2, 0);
  g.handR = s.hands + QPointF(-1, 2);
  g.club = Club::Driver;
  g.clubHead = s.head;
  g.clubBehind = s.behind;
  g.clubFace = k >= 7 ? -1 : 1;
  g.face = s.face;
  g.headDrop = k <= 6 ? 3 : 0;
  g.headTilt = k >= 7 ? 2 : 0;
  if (k >= 7) g.footR += QPointF(2, -2);  // up on the toe of the back foot
  return g;
}

// The putts: the stroke of the putter head from behind the ball, through it.
GolferPose PuttPose(QPointF head, Facing f, double x, double stoop) {
  GolferPose g = Stand(f, x);
  if (f == Facing::S) {
    g.footR = {x - 9, kGround};
    g.footL = {x + 9, kGround};
  }
  g.stoop = stoop;
  g.hip += QPointF(0, stoop * 0.4);
  g.headDrop = 4;
  g.club = Club::Putter;
  g.clubHead = head;
  const QPointF hands = Lerp(QPointF(x, 66 + stoop * 0.5), head, 0.18);
  g.handL = hands + QPointF(1.5, -1);
  g.handR = hands + QPointF(-1.5, 1);
  g.face = Face::Squint;
  return g;
}

void DrawPuttRange(Sheet& sheet, int first, const QPointF* heads, int n, Facing f, double x, bool mirror,
                   double mirrorAxis) {
  for (int i = 0; i < n; ++i) {
    GolferPose g = PuttPose(heads[i], f, x, 5);
    if (i == n - 1) g.face = Face::Surprised;  // watching it roll
    if (mirror) g = Mirror(g, mirrorAxis);
    DrawGolfer(*sheet.Frame(first + i), g);
  }
}

}  // namespace

QImage DrawTake(const PictureInfo& info) {
  // 0..4: out of the bag; 0..13: fidgeting before the shot with the item in
  // his right hand where the scene puts it; 15 on: blackened by the bang.
  Sheet sheet(info);
  for (int f = 0; f < sheet.frames(); ++f) {
    GolferPose g = Stand(Facing::S);
    g.handR = ItemHand(f);
    if (f <= 14) {
      const int k = f % 7;
      g.lean = (k == 1 || k == 2) ? -2 : (k == 4 ? 2 : 0);
      g.headTilt = f >= 2 ? -2 : 0;
      g.headDrop = f >= 2 && f <= 4 ? 2 : 0;
      if (f >= 5 && f <= 8) g.handL = ShoulderL(g) + QPointF(8, 16);   // hand on hip
      if (f == 9 || f == 10) g.handL = HeadCentre(g) + QPointF(9, -6);  // scratching his head
      if (f == 2 || f == 3 || f == 4) g.stoop = 7 - f;
      g.face = (f == 7) ? Face::Happy : (f == 11 ? Face::Squint : Face::Normal);
      if (f == 12 || f == 13) g.headTilt = -4, g.face = Face::Surprised;
      if (f == 9 || f == 10) g.capLift = 2;
      DrawGolfer(*sheet.Frame(f), g);
    } else {
      const int k = f - 15;
      g.soot = true;
      g.face = Face::Dazed;
      g.capLift = 3 + (k % 3);
      g.lean = (k % 4 == 1) ? 3 : (k % 4 == 3 ? -3 : 0);
      g.headTilt = g.lean;
      g.handR = ItemHand(2) + QPointF(3, 0);
      g.handL = ShoulderL(g) + QPointF(6, 18 - (k % 2) * 3);
      auto p = sheet.Frame(f);
      DrawGolfer(*p, g);
      DrawStars(*p, HeadCentre(g), k);
    }
  }
  return sheet.Take();
}

QImage DrawDrive(const PictureInfo& info) {
  // 0..9 a full swing to the right, 10..19 the same to the left.
  Sheet sheet(info);
  for (int k = 0; k < 10; ++k) {
    DrawGolfer(*sheet.Frame(k), SwingPose(k));
    // The ball lies left of his middle, so the swing to the left has less
    // room in the frame: its club is foreshortened to stay inside.
    GolferPose left = Mirror(SwingPose(k), kBall.x());
    const QPointF grip = (left.handL + left.handR) / 2;
    if (left.clubHead.x() < 5) left.clubHead = grip + (left.clubHead - grip) * ((grip.x() - 5) / (grip.x() - left.clubHead.x()));
    DrawGolfer(*sheet.Frame(10 + k), left);
  }
  return sheet.Take();
}

QImage DrawPutt(const PictureInfo& info) {
  Sheet sheet(info);
  // 0..4 towards the right: address, back, further back, stroke, watching.
  const QPointF right[5] = {{25, 92}, {21, 92}, {17, 91}, {33, 92}, {40, 91}};
  DrawPuttRange(sheet, 0, right, 5, Facing::S, kSwingX, false, 0);
  // 5..9 the same towards the left.
  DrawPuttRange(sheet, 5, right, 5, Facing::S, kSwingX, true, kBall.x());
  // 10..13 spare strokes straight down at the viewer.
  const QPointF down4[4] = {{29.5, 87}, {29.5, 84}, {29.5, 95}, {29.5, 99}};
  DrawPuttRange(sheet, 10, down4, 4, Facing::S, kSwingX, false, 0);
  // 14..16 up the screen with the cup up and to the right (he has stepped
  // 8 left and 4 down, so the ball lies at 37.5, 87.5 of his frame).
  const QPointF upR[3] = {{40, 92}, {41, 96}, {38, 80}};
  DrawPuttRange(sheet, 14, upR, 3, Facing::NW, 50, false, 0);
  // 17..19 down the screen, cup to the right.
  const QPointF downR[3] = {{29.5, 87}, {29, 84}, {30.5, 98}};
  DrawPuttRange(sheet, 17, downR, 3, Facing::SE, kSwingX, false, 0);
  // 20..22 down the screen, cup to the left.
  DrawPuttRange(sheet, 20, downR, 3, Facing::SE, kSwingX, true, kBall.x());
  // 23..25 up the screen, cup to the left.
  const QPointF upL[3] = {{31, 94}, {31.5, 98}, {29, 82}};
  DrawPuttRange(sheet, 23, upL, 3, Facing::NE, 20, false, 0);
  return sheet.Take();
}

QImage DrawSight(const PictureInfo& info) {
  // Crouched behind the ball, the putter held up as a plumb line, one eye
  // shut. 0..2 he looks to the left, 3..5 to the right.
  Sheet sheet(info);
  for (int k = 0; k < 3; ++k) {
    GolferPose g = Stand(Facing::E, 40);
    g.footL = {50, kGround};
    g.footR = {32, kGround - 1};
    g.hip += QPointF(-2, 14);
    g.lean = 4;
    g.club = Club::Putter;
    const QPointF head = HeadCentre(g);
    g.handR = head + QPointF(16 + k, -2 - k);
    g.handL = head + QPointF(15 + k, 3 - k);
    g.handRBehind = true;
    g.clubHead = head + QPointF(17 + k * 1.5, 30);
    g.face = k == 1 ? Face::Squint : Face::Normal;
    g.headTilt = 2 - k;
    GolferPose m = Mirror(g, 40);
    DrawGolfer(*sheet.Frame(3 + k), g);
    DrawGolfer(*sheet.Frame(k), m);
  }
  return sheet.Take();
}

}  // namespace artgen
