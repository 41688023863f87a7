#include "scrn/title_screen.h"

#include <QWidget>

#include "scrn/saver_layout.h"
#include "scrn/title_wait.h"

namespace lw {

void ShowTitleScreen(QWidget* imgTitle, QWidget* credits, QSize screen, int seconds,
                     const std::function<bool()>& stop) {
  const TitleLayout l = LayOutTitle(screen, credits->size());
  imgTitle->resize(kTitleSize);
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
