// The compositor's draw list: which sprite goes where, in drawing order.
// DrawScene builds it from the scene state; the sprite compositor executes it.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "scene/scene_state.h"

namespace lw {

// The saver window's fifteen sprites, in declaration order.
enum class SpriteId : uint8_t {
  sprBag, sprBall, sprCatch, sprDivot, sprFlag, sprGator, sprGopher, sprGolfer,
  sprNessie, sprSand, sprFind, sprSBall, sprPeriscope, sprShatter, sprStuff,
};
constexpr int kSpriteCount = 15;
std::string_view SpriteName(SpriteId id);

struct DrawCmd {
  SpriteId sprite;
  int16_t x, y;
  int16_t frame;        // -1 draws the whole sprite
  int16_t frameHeight;  // 0 for a whole-sprite draw
  bool operator==(const DrawCmd&) const = default;
};
using DrawList = std::vector<DrawCmd>;

// The four layers with the depth sort in the middle.
void BuildDrawList(const SceneState& s, DrawList& out);

}  // namespace lw
