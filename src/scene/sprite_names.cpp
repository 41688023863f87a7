/*
 * Looks up a sprite's fixed name with the id's integer value as index, so the table must keep the
 * enum's order.
 */
#include "scene/draw_list.h"

namespace lw {

std::string_view SpriteName(SpriteId id) {
  static constexpr std::string_view kNames[kSpriteCount] = {
      "sprBag",  "sprBall", "sprCatch", "sprDivot", "sprFlag", "sprGator",     "sprGopher",  "sprGolfer",
      "sprNessie", "sprSand", "sprFind", "sprSBall", "sprPeriscope", "sprShatter", "sprStuff",
  };
  return kNames[static_cast<int>(id)];
}

}  // namespace lw
