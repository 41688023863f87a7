// Where the saver window puts its components on a screen of a given size.
// Integer division truncates toward zero, so a screen smaller than a
// picture gives a negative offset.
#pragma once
#include <QPoint>
#include <QSize>

namespace lw {

struct CourseLayout {
  QPoint green;     // the course picture, centred on the screen
  QPoint tipTitle;  // centred horizontally, at the picture's top edge
  QPoint tipText;   // directly under the title, left-aligned with it
};
CourseLayout LayOutCourse(QSize screen, QSize green, QSize tipTitle);

struct TitleLayout {
  QPoint title;    // the 640 x 480 title picture, centred
  QPoint credits;  // bottom-right corner of the title, 25 pixels in
};
inline constexpr QSize kTitleSize{640, 480};
// At a whole-number scale the title and the 25-pixel margin are in scaled units.
TitleLayout LayOutTitle(QSize screen, QSize credits, int scale = 1);

}  // namespace lw
