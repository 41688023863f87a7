#include "scrn/saver_layout.h"

namespace lw {

CourseLayout LayOutCourse(QSize screen, QSize green, QSize tipTitle) {
  CourseLayout l;
  l.green = {(screen.width() - green.width()) / 2, (screen.height() - green.height()) / 2};
  l.tipTitle = {(screen.width() - tipTitle.width()) / 2, l.green.y()};
  l.tipText = {l.tipTitle.x(), l.tipTitle.y() + tipTitle.height()};
  return l;
}

TitleLayout LayOutTitle(QSize screen, QSize credits) {
  TitleLayout l;
  l.title = {(screen.width() - kTitleSize.width()) / 2, (screen.height() - kTitleSize.height()) / 2};
  l.credits = {l.title.x() + kTitleSize.width() - (credits.width() + 25),
               l.title.y() + kTitleSize.height() - (credits.height() + 25)};
  return l;
}

}  // namespace lw
