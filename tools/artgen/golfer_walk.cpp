// The walk in eight directions and the bag going down and up again.
#include "art.h"
#include "golfer_poses.h"
#include "draw_util.h"
#include "props.h"
#include "sheet.h"

namespace artgen {

QImage DrawHWalk(const PictureInfo& info) {
  // Four frames per heading, in the order up, up-right, right, down-right,
  // down, down-left, left, up-left.
  const Facing order[] = {Facing::N, Facing::NE, Facing::E, Facing::SE,
                          Facing::S, Facing::SW, Facing::W, Facing::NW};
  Sheet sheet(info);
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < 4; ++k) DrawWithBag(*sheet.Frame(d * 4 + k), Walk(order[d], k));
  return sheet.Take();
}

QImage DrawDropBag(const PictureInfo& info) {
  // 0: bag on his shoulder; 1..4 it comes down to his right; 5: it stands
  // where the scene puts the bag sprite (golferX + 5, golferY + 45).
  Sheet sheet(info);
  for (int f = 0; f < 6; ++f) {
    auto p = sheet.Frame(f);
    GolferPose g = Stand(Facing::S);
    const double t = f / 5.0;
    g.stoop = f == 4 ? 6 : (f == 3 ? 4 : (f == 2 ? 2 : 0));
    g.hip += QPointF(0, g.stoop * 0.5);
    g.lean = -t * 4 * (f < 5 ? 1 : 0);
    HangArms(g);
    if (f == 0) {
      DrawWithBag(*p, g);
      continue;
    }
    if (f < 5) {
      // The bag swings off the shoulder and down beside him.
      const QPointF from(26, 30), to(21.5, 72.5);
      const QPointF c = Lerp(from, to, t);
      g.handR = c + QPointF(4, -18 + t * 4);
      p->save();
      p->translate(c);
      p->rotate(-28 * (1 - t));
      p->drawImage(QPointF(-16.5, -27.5), BagPicture());
      p->restore();
    } else {
      p->save();
      p->translate(5, 45);
      DrawBag(*p);
      p->restore();
    }
    DrawGolfer(*p, g);
  }
  return sheet.Take();
}

}  // namespace artgen
