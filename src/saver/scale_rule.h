// How the scene reaches an area of physical pixels: the size the contents
// are laid out at, and the factor that takes them to the physical pixels.
#pragma once
#include "saver/geometry.h"

namespace lw {

struct ViewScale {
  Size logical;   // the size the contents are laid out at
  int scale = 1;  // whole-number scale, or 0 when shrunk by `shrink`
  double shrink = 1.0;
  Point offset;   // where the scaled contents sit in the physical area
};

// An area at least the scene's size gets the whole-number scale of the Scale
// setting, the contents laid out in scaled units; a smaller one (a daemon's
// preview) gets the whole scene shrunk to fit, keeping its aspect.
ViewScale ScaleForArea(Size physical, int setting);

// The whole-number scale the saver shows its pictures at on a screen.
int ScreenScale(Size screen, int setting);

}  // namespace lw
