#include "scrn/title_screen.h"

#include <QWidget>

#include "scrn/saver_layout.h"
#include "scrn/scaling.h"
#include "scrn/title_wait.h"

namespace lw {

void ShowTitleScreen(QWidget* imgTitle, QWidget* credits, QSize screen, int seconds,
                     const std::function<bool()>& stop) {
  // On a large screen the title is laid out in scaled units.
  const TitleLayout l = LayOutTitle(screen, credits->size(), screenScale);
  imgTitle->resize(kTitleSize * screenScale);
  imgTitle->move(l.title);
  imgTitle->show();
  imgTitle->raise();
  imgTitle->repaint();
  credits->move(l.credits);
  credits->show();
  credits->raise();
  credits->repaint();
  WaitKeepingInputQueued(TitleWaitLength(seconds), stop);
  imgTitle->hide();
  credits->hide();
}

}  // namespace lw
