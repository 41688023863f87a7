#include "sprite/scene_sprites.h"

#include <string_view>
#include <utility>

#include "scene/sheets.h"

namespace lw {

void CreateSceneSprites(Stage& stage) {
  const std::pair<SpriteId, std::string_view> sprites[] = {
      {SpriteId::sprBag, "BAG"},         {SpriteId::sprBall, "BALL"},
      {SpriteId::sprCatch, "CATCH"},     {SpriteId::sprDivot, "DIVOT"},
      {SpriteId::sprFlag, "FLAG"},       {SpriteId::sprGator, "GATOR"},
      {SpriteId::sprGopher, "GOPHER"},   {SpriteId::sprGolfer, GolferSheetName(kFirstGolferSheet)},
      {SpriteId::sprNessie, "NESSIE"},   {SpriteId::sprFind, FindSheetName(kFirstFindSheet)},
      {SpriteId::sprSand, "SAND"},       {SpriteId::sprSBall, "SBALL"},
      {SpriteId::sprPeriscope, "PSCOPE"}, {SpriteId::sprShatter, "SHATTER"},
      {SpriteId::sprStuff, "STUFF"},
  };
  for (auto [id, name] : sprites) stage.Sprite(id) = TSprite::CreateFromResource(name);
}

void ReleaseSceneSprites(Stage& stage) {
  for (auto& sprite : stage.sprites) sprite.reset();  // sprBag first, sprStuff last
}

}  // namespace lw
