// Many seeds and many ticks on the real course: no exception, and every
// draw shows a frame that lies inside its sheet.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "driver.h"
#include "scene/sheets.h"
#include "sprite/resource_bitmap.h"

namespace lw::sim {
namespace {

// Pixel height of each resource, read once.
int SheetHeight(std::string_view name) {
  static std::map<std::string, int, std::less<>> heights;
  auto it = heights.find(name);
  if (it == heights.end()) it = heights.emplace(std::string(name), LoadResourceBitmap(name)->Height()).first;
  return it->second;
}

std::string_view Resource(SpriteId id, const StageHost& host) {
  switch (id) {
    case SpriteId::sprBag: return "BAG";
    case SpriteId::sprBall: return "BALL";
    case SpriteId::sprCatch: return "CATCH";
    case SpriteId::sprDivot: return "DIVOT";
    case SpriteId::sprFlag: return "FLAG";
    case SpriteId::sprGator: return "GATOR";
    case SpriteId::sprGopher: return "GOPHER";
    case SpriteId::sprGolfer: return GolferSheetName(host.GolferSheet());
    case SpriteId::sprNessie: return "NESSIE";
    case SpriteId::sprSand: return "SAND";
    case SpriteId::sprFind: return FindSheetName(host.FindSheet());
    case SpriteId::sprSBall: return "SBALL";
    case SpriteId::sprPeriscope: return "PSCOPE";
    case SpriteId::sprShatter: return "SHATTER";
    case SpriteId::sprStuff: return "STUFF";
  }
  return "";
}

// Drawn whole, or one frame inside the sheet; a find off the picture may
// show any frame (the bone find leaves the find sprite parked there), and
// while the item explodes the golfer's frame may run past TAKE's last one,
// where it draws nothing.
std::string BadDraw(const DrawCmd& c, const StageHost& host, const SceneState& s) {
  const bool whole = c.sprite == SpriteId::sprFlag || c.sprite == SpriteId::sprBag || c.sprite == SpriteId::sprShatter;
  if (whole) return c.frame == -1 && c.frameHeight == 0 ? "" : "not whole";
  if (c.frameHeight <= 0) return "frame height";
  if (c.sprite == SpriteId::sprFind && c.x <= -300) return "";
  const int frames = SheetHeight(Resource(c.sprite, host)) / c.frameHeight;
  if (c.frame >= 0 && c.frame < frames) return "";
  const bool exploding = c.sprite == SpriteId::sprGolfer && host.GolferSheet() == 5 && s.stuffFrame > 9;
  return exploding && c.frame >= 0 ? "" : "frame outside the sheet";
}

TEST(SimSoak, ManySeedsDrawOnlyFramesTheSheetsHold) {
  constexpr uint32_t kSeeds = 16;
  constexpr int kTicks = 40000;
  int64_t holes = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Options o;
    o.seed = seed * 7919u;
    o.compose = false;
    Driver d(o);
    d.Activate();
    for (int n = 1; n <= kTicks; ++n) {
      ASSERT_TRUE(d.Step()) << "seed " << o.seed << " tick " << n << ": " << d.LastError();
      ASSERT_TRUE(d.Host().DrewThisTick());
      for (const DrawCmd& c : d.Host().Drawn()) {
        const std::string bad = BadDraw(c, d.Host(), d.GetScene().State());
        ASSERT_EQ(bad, "") << "seed " << o.seed << " tick " << n << " " << SpriteName(c.sprite) << " frame "
                           << c.frame << " of height " << c.frameHeight;
      }
      for (const std::string& e : d.Host().Events()) holes += e == "{\"reset\":1}";
    }
  }
  EXPECT_GT(holes, 200);
}

}  // namespace
}  // namespace lw::sim
