#include "sprite/iris.h"

#include <algorithm>

#include "sprite/compositor.h"

namespace lw {

gfx::Rect IrisCloseRect(int i) {
  return {320 - 8 * i, 360 - 6 * i, std::min(321 + 8 * i, Stage::kWidth), std::min(361 + 6 * i, Stage::kHeight)};
}

gfx::Rect IrisOpenRect(int i) {
  return {std::max(312 - 8 * i, 0), std::max(354 - 6 * i, 0), std::min(329 + 8 * i, Stage::kWidth),
          std::min(367 + 6 * i, Stage::kHeight)};
}

void IrisClose(Stage& stage, SceneState& scene, const PresentFn& present) {
  gfx::Canvas& work = stage.imgWork.GetCanvas();
  work.brush.color = 0;  // the pen stays as it is: black, solid, one pixel
  work.brush.clear = false;
  for (int i = 0; i < kIrisSteps; ++i) {
    const gfx::Rect r = IrisCloseRect(i);
    work.Rectangle(r.left, r.top, r.right, r.bottom);
    ShowScene(stage);
    if (present) present();
  }
  scene.findKind = 0;
}

void IrisOpen(Stage& stage, const PresentFn& present) {
  gfx::Canvas& work = stage.imgWork.GetCanvas();
  for (int i = 0; i < kIrisSteps; ++i) {
    const gfx::Rect r = IrisOpenRect(i);
    work.copyMode = gfx::SRCCOPY;
    work.CopyRect(r, stage.imgBack.GetCanvas(), r);
    ShowScene(stage);
    if (present) present();
  }
}

}  // namespace lw
