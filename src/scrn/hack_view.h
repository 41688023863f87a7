// The saver window inside a window that another program owns: a screen-saver
// daemon's window, its preview, or the root window. The saver window is laid
// out off-screen at the logical size of ViewScale and each frame is brought
// to the daemon's window in one scaled copy. The view follows that window's
// size and reports when it is destroyed.
#pragma once
#include <QAbstractNativeEventFilter>
#include <QImage>
#include <QRasterWindow>
#include <cstdint>
#include <functional>

#include "scrn/scaling.h"

class QTimer;

namespace lw {

class HackView : public QRasterWindow, public QAbstractNativeEventFilter {
public:
  // window 0 is the root window of the default screen.
  HackView(QWidget* contents, uint64_t window, std::function<void()> gone);
  ~HackView() override;

  // Puts the view into the window and shows the contents; false when there
  // is no such window (or no X display).
  bool Attach();
  uint64_t Target() const { return target_; }

protected:
  void paintEvent(QPaintEvent*) override;
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
  void FollowSize(QSize physical);
  void Present();
  void PresentNow();  // inside a tick, with no event loop to paint and flush

  QWidget* contents_;
  uint64_t requested_;
  uint64_t target_ = 0;
  std::function<void()> gone_;
  QWindow* foreign_ = nullptr;
  QTimer* frameTimer_;
  QSize physical_;
  ViewScale scale_;
  QImage logicalFrame_;
  QImage shown_;
};

}  // namespace lw
