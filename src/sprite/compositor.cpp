#include "sprite/compositor.h"

#include <algorithm>

namespace lw {
namespace {

// The whole of `from` onto `to`, with the size taken from the work image.
void CopyWhole(const gfx::Bitmap& sizeOf, const gfx::Bitmap& from, gfx::Bitmap& to) {
  const gfx::Rect r{0, 0, sizeOf.Width(), sizeOf.Height()};
  gfx::Canvas& dest = to.GetCanvas();
  dest.copyMode = gfx::SRCCOPY;
  dest.CopyRect(r, from.GetCanvas(), r);
}

}  // namespace

void CopyBackground(Stage& stage) {
  const gfx::Bitmap& green = stage.imgGolfGreen;
  stage.imgWork.SetWidth(green.Width());
  stage.imgWork.SetHeight(green.Height());
  stage.imgGolfGreen.GetCanvas().copyMode = gfx::SRCCOPY;
  stage.imgBack = gfx::RunSurface(green.Pixels());
}

void RestoreBackground(Stage& stage) {
  stage.imgBack.CopyTo({0, 0, stage.imgWork.Width(), stage.imgWork.Height()}, stage.imgWork.Pixels());
}

void ShowScene(Stage& stage) { CopyWhole(stage.imgWork, stage.imgWork, stage.imgGolfGreen); }

void ExecuteDrawList(const DrawList& list, const Stage& stage, gfx::Canvas& target) {
  for (const DrawCmd& c : list) {
    const TSprite* s = stage.Sprite(c.sprite);
    if (!s) continue;
    if (c.frame < 0 && c.frameHeight == 0)
      s->Draw(c.x, c.y, target);
    else
      s->DrawFrame(c.x, c.y, c.frame, c.frameHeight, target);
  }
}

gfx::Rect DrawBounds(const DrawCmd& c, const Stage& stage) {
  const TSprite* s = stage.Sprite(c.sprite);
  if (!s || s->Width() == 0) return {};
  const bool whole = c.frame < 0 && c.frameHeight == 0;
  const int h = whole ? s->Height() : std::max<int>(c.frameHeight, 0);
  return {c.x, c.y, c.x + s->Width(), c.y + h};
}

const DrawList& DrawScene(Stage& stage, const SceneState& scene) {
  BuildDrawList(scene, stage.drawList);
  ExecuteDrawList(stage.drawList, stage, stage.imgWork.GetCanvas());
  return stage.drawList;
}

}  // namespace lw
