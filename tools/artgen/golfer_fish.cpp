// Fishing from the bank: the cast, the wait for a bite and the reel-in. The
// frame is 100 pixels wider on the left than the other golfer frames (the
// scene moves him 100 left), so he stands where he stood and his line
// reaches out over the water to where the scene hangs the catch.
#include "art.h"
#include "draw_util.h"
#include "golfer_poses.h"
#include "palette.h"
#include "sheet.h"

namespace artgen {
namespace {

constexpr double kX = 100 + kGolferX;
constexpr double kFishDrop = 6;

struct FishKey {
  QPointF tip;     // the rod's tip
  QPointF hook;    // where the line ends; (0, 0): no line drawn
  QPointF hands;
  bool bobber;     // a float on the water at the hook
  Face face;
};

// The catch hangs from the middle of its 40-pixel frame's top edge, so the
// hook for a catch at (golferX + cx, golferY + cy) is at (cx + 20, cy + 2).
const FishKey kFish[15] = {
    {{kX - 6, 14}, {0, 0}, {kX - 6, 62}, false, Face::Normal},      // rod up
    {{kX + 14, 18}, {0, 0}, {kX - 2, 58}, false, Face::Squint},     // back over the shoulder
    {{kX + 30, 24}, {kX + 36, 44}, {kX + 2, 54}, false, Face::Squint},
    {{kX + 24, 10}, {kX + 40, 8}, {kX + 0, 52}, false, Face::Angry},  // the throw
    {{kX - 28, 12}, {kX + 10, -2}, {kX - 8, 58}, false, Face::Angry},
    {{kX - 52, 28}, {kX - 100, 20}, {kX - 12, 60}, false, Face::Surprised},  // the line flies
    {{kX - 58, 36}, {kX - 116, 58}, {kX - 12, 62}, false, Face::Normal},
    {{kX - 60, 40}, {kX - 100, 74}, {kX - 12, 62}, true, Face::Normal},
    {{kX - 62, 42}, {kX - 100, 76}, {kX - 12, 63}, true, Face::Normal},       // waiting
    {{kX - 62, 44}, {kX - 100, 77}, {kX - 12, 63}, true, Face::Squint},
    {{50 + 6, 14}, {50, 38}, {kX - 14, 58}, false, Face::Surprised},         // a bite: catch at +30, +36
    {{90 + 10, 12}, {90, 34}, {kX - 10, 56}, false, Face::Angry},            // reeling: +70, +32
    {{108 + 8, 10}, {108, 34}, {kX - 8, 54}, false, Face::Angry},            // +88, +32
    {{144 + 4, -4}, {144, 18}, {kX - 4, 46}, false, Face::Surprised},        // up high: +124, +16
    {{106 + 8, 14}, {106, 38}, {kX - 10, 56}, false, Face::Squint},          // throwing back: +86, +36
};

}  // namespace

QImage DrawFish(const PictureInfo& info) {
  Sheet sheet(info);
  for (int f = 0; f < 15; ++f) {
    const FishKey& k = kFish[f];
    auto p = sheet.Frame(f);
    GolferPose g = Stand(Facing::SW, kX);
    g.face = k.face;
    g.club = Club::Rod;
    g.rodTip = k.tip;
    g.handL = k.hands + QPointF(2, -3);
    g.handR = k.hands + QPointF(-2, 3);
    if (f >= 11 && f <= 13) g.lean = 3;  // leaning back as he reels
    if (f >= 11 && f <= 13) g.handL = k.hands + QPointF(6, 2);  // winding the reel
    // The scene puts him 6 lower while he fishes; he is drawn 6 higher so
    // that he stays on the spot he walked to.
    for (QPointF* q : {&g.footL, &g.footR, &g.hip, &g.handL, &g.handR}) *q += QPointF(0, -kFishDrop);
    DrawGolfer(*p, g);
    if (k.hook != QPointF(0, 0)) {
      // The line sags a little between the tip and the hook.
      const QPointF mid = Lerp(k.tip, k.hook, 0.5) + QPointF(0, k.bobber ? 6 : 2);
      QPainterPath line(k.tip);
      line.quadTo(mid, k.hook);
      p->setPen(QPen(Shade(Ramp::Gray, 13), 1));
      p->setBrush(Qt::NoBrush);
      p->drawPath(line);
      if (k.bobber) {
        const double bob = f == 9 ? 1 : 0;
        Blob(*p, k.hook + QPointF(0, bob), 2.5, 2.5, Shade(Ramp::Red, 4), Ink());
        Spot(*p, k.hook + QPointF(0, bob - 1.2), 2, 1, White());
        Line(*p, k.hook + QPointF(-6, 3), k.hook + QPointF(-3, 3), Shade(Ramp::Water, 7));
        Line(*p, k.hook + QPointF(3, 3), k.hook + QPointF(6, 3), Shade(Ramp::Water, 7));
      }
    }
  }
  return sheet.Take();
}

}  // namespace artgen
