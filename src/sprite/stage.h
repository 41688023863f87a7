// The saver window's image chain and its fifteen sprites: the visible course
// picture, its clean copy and the work image each frame is built in.
// imgGolfGreen.Pixels() can be wrapped as a 640 x 480 RGB32 image as it is;
// its storage moves only when the bitmap is assigned or resized.
#pragma once
#include <array>
#include <memory>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/run_surface.h"
#include "scene/draw_list.h"
#include "sprite/sprite.h"

namespace lw {

struct Stage {
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  gfx::Bitmap imgGolfGreen{kWidth, kHeight};  // what the screen shows
  gfx::RunSurface imgBack;                    // the course without actors, set at activation
  gfx::Bitmap imgWork{kWidth, kHeight};       // where the next frame is built
  std::array<std::unique_ptr<TSprite>, kSpriteCount> sprites;  // null: not drawn
  DrawList drawList;                                           // the list drawn last

  std::unique_ptr<TSprite>& Sprite(SpriteId id) { return sprites[static_cast<std::size_t>(id)]; }
  const TSprite* Sprite(SpriteId id) const { return sprites[static_cast<std::size_t>(id)].get(); }
};

}  // namespace lw
