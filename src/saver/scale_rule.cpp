#include "saver/scale_rule.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/scaling.h"

namespace lw {

ViewScale ScaleForArea(Size physical, int setting) {
  ViewScale v;
  const int w = std::max(physical.width, 1), h = std::max(physical.height, 1);
  if (w < kSceneSize.width || h < kSceneSize.height) {
    v.scale = 0;
    v.shrink = std::min(double(w) / kSceneSize.width, double(h) / kSceneSize.height);
    v.logical = {int(std::ceil(w / v.shrink)), int(std::ceil(h / v.shrink))};
    return v;
  }
  v.scale = ScreenScale({w, h}, setting);
  v.logical = {std::max(w / v.scale, 1), std::max(h / v.scale, 1)};
  v.offset = {(w - v.logical.width * v.scale) / 2, (h - v.logical.height * v.scale) / 2};
  return v;
}

int ScreenScale(Size screen, int setting) {
  return gfx::ChooseScale(screen.width, screen.height, setting, kSceneSize.width, kSceneSize.height);
}

}  // namespace lw
