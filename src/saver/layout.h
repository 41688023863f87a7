// Where the saver puts the course, the tip and the title on a screen of a
// given size. Integer division truncates toward zero, so a screen smaller
// than a picture gives a negative offset.
#pragma once
#include "saver/geometry.h"

namespace lw {

struct CourseLayout {
  Point green;     // the course picture, centred on the screen
  Point tipTitle;  // centred horizontally, at the picture's top edge
  Point tipText;   // directly under the title, left-aligned with it
};
CourseLayout LayOutCourse(Size screen, Size green, Size tipTitle);

struct TitleLayout {
  Point title;    // the 640 x 480 title picture, centred
  Point credits;  // bottom-right corner of the title, 25 pixels in
};
inline constexpr Size kTitleSize{640, 480};
// At a whole-number scale the title and the 25-pixel margin are in scaled units.
TitleLayout LayOutTitle(Size screen, Size credits, int scale = 1);

}  // namespace lw
