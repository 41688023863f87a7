#include "scene/draw_list.h"

#include <array>

#include "platform/runtime.h"

namespace lw {
namespace {

constexpr int16_t kWhole = -1;

void Put(DrawList& out, SpriteId id, int16_t x, int16_t y, int16_t frame, int16_t height) {
  out.push_back(DrawCmd{id, x, y, frame, height});
}

void PutWhole(DrawList& out, SpriteId id, int16_t x, int16_t y) { Put(out, id, x, y, kWhole, 0); }

// Layer 1: the water creatures, parked further left when out of play.
void WaterLayer(const SceneState& s, DrawList& out) {
  if (s.nessieX > -150) Put(out, SpriteId::sprNessie, s.nessieX, s.nessieY, s.nessieFrame, 102);
  if (s.periscopeX > -50) Put(out, SpriteId::sprPeriscope, s.periscopeX, s.periscopeY, s.periscopeFrame, 50);
  if (s.gatorX > -140) Put(out, SpriteId::sprGator, s.gatorX, s.gatorY, s.gatorFrame, 75);
}

enum Group : uint8_t { kFlag, kBall, kGolfer };

int Sign(int a, int b) { return (a > b) - (a < b); }

// The depth order of the three middle groups. Each of the thirteen ways three
// keys can compare has its own row; the rows with equal keys are not a plain
// stable sort, so they are listed as they are.
struct TieRow {
  int8_t cb, bg, cg;  // sign of c - b, b - g, c - g
  std::array<Group, 3> order;
};
constexpr std::array<TieRow, 13> kTieTable{{
    {-1, -1, -1, {kFlag, kBall, kGolfer}},  // c < b < g
    {0, -1, -1, {kFlag, kBall, kGolfer}},   // c = b < g
    {1, -1, -1, {kBall, kFlag, kGolfer}},   // b < c < g
    {1, -1, 0, {kBall, kGolfer, kFlag}},    // b < c = g
    {-1, 1, -1, {kFlag, kGolfer, kBall}},   // c < g < b
    {-1, 0, -1, {kFlag, kGolfer, kBall}},   // c < g = b
    {-1, 1, 0, {kFlag, kGolfer, kBall}},    // c = g < b
    {-1, 1, 1, {kGolfer, kFlag, kBall}},    // g < c < b
    {0, 1, 1, {kGolfer, kBall, kFlag}},     // g < c = b
    {1, -1, 1, {kBall, kGolfer, kFlag}},    // b < g < c
    {1, 0, 1, {kBall, kGolfer, kFlag}},     // b = g < c
    {1, 1, 1, {kGolfer, kBall, kFlag}},     // g < b < c
    {0, 0, 0, {kGolfer, kBall, kFlag}},     // g = b = c
}};

const std::array<Group, 3>& DepthOrder(int16_t c, int16_t b, int16_t g) {
  const int cb = Sign(c, b), bg = Sign(b, g), cg = Sign(c, g);
  for (const TieRow& row : kTieTable)
    if (row.cb == cb && row.bg == bg && row.cg == cg) return row.order;
  return kTieTable.back().order;  // unreachable: the rows cover every consistent triple
}

// Layer 2: the flag group, the ball and the golfer group, by depth.
void MiddleLayer(const SceneState& s, DrawList& out) {
  const int16_t ballX = Wrap16(Round(s.ballX));
  const int16_t ballY = Wrap16(Round(s.ballY));
  const int16_t c = s.cupY;
  const int16_t b = Wrap16(ballY + 10);
  const int16_t g = Wrap16(s.golferY + 95);
  for (Group group : DepthOrder(c, b, g)) {
    switch (group) {
      case kFlag:
        PutWhole(out, SpriteId::sprFlag, s.flagX, s.flagY);
        Put(out, SpriteId::sprGopher, s.gopherX, s.gopherY, s.gopherFrame, 50);
        break;
      case kBall:
        Put(out, SpriteId::sprBall, ballX, ballY, s.ballFrame, 26);
        break;
      case kGolfer:
        Put(out, SpriteId::sprStuff, s.stuffX, s.stuffY, s.stuffFrame, 102);
        PutWhole(out, SpriteId::sprBag, s.bagX, s.bagY);
        Put(out, SpriteId::sprGolfer, s.golferX, s.golferY, s.golferFrame, 102);
        break;
    }
  }
}

// Layer 3: the sand spray and what it digs up; late frames of the china and
// the miner rise in front of the spray.
void SandLayer(const SceneState& s, DrawList& out) {
  if (s.sandVisible != 1) return;
  auto sand = [&] { Put(out, SpriteId::sprSand, s.sandX, s.sandY, s.sandFrame, 115); };
  auto find = [&] { Put(out, SpriteId::sprFind, s.findX, s.findY, s.findFrame, s.findFrameHeight); };
  if ((s.findKind == 1 && s.findFrame > 4) || (s.findKind == 2 && s.findFrame > 1)) {
    sand();
    find();
  } else {
    if (s.findKind != 0) find();
    sand();
  }
}

// Layer 4: the foreground, in front of everything.
void ForegroundLayer(const SceneState& s, DrawList& out) {
  if (s.catchState != 0) Put(out, SpriteId::sprCatch, s.catchX, s.catchY, s.catchFrame, 40);
  if (s.divotX > -50) Put(out, SpriteId::sprDivot, s.divotX, s.divotY, s.divotFrame, 60);
  if (s.sballVisible == 1) Put(out, SpriteId::sprSBall, s.sballX, s.sballY, s.sballFrame, 70);
  if (s.sballFrame == 6) PutWhole(out, SpriteId::sprShatter, s.shatterX, s.shatterY);
}

}  // namespace

void BuildDrawList(const SceneState& s, DrawList& out) {
  out.clear();
  WaterLayer(s, out);
  MiddleLayer(s, out);
  SandLayer(s, out);
  ForegroundLayer(s, out);
}

}  // namespace lw
