#include "saver/layout.h"

namespace lw {

CourseLayout LayOutCourse(Size screen, Size green, Size tipTitle) {
  CourseLayout l;
  l.green = {(screen.width - green.width) / 2, (screen.height - green.height) / 2};
  l.tipTitle = {(screen.width - tipTitle.width) / 2, l.green.y};
  l.tipText = {l.tipTitle.x, l.tipTitle.y + tipTitle.height};
  return l;
}

TitleLayout LayOutTitle(Size screen, Size credits, int scale) {
  const Size title{kTitleSize.width * scale, kTitleSize.height * scale};
  const int margin = 25 * scale;
  TitleLayout l;
  l.title = {(screen.width - title.width) / 2, (screen.height - title.height) / 2};
  l.credits = {l.title.x + title.width - (credits.width + margin),
               l.title.y + title.height - (credits.height + margin)};
  return l;
}

}  // namespace lw
