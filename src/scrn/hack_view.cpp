#include "scrn/hack_view.h"

#include "saver/timing.h"
#include "scrn/qt_geometry.h"
#include "scrn/settings_values.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace lw {
namespace {

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The root window of the screen that $DISPLAY names.
xcb_window_t RootWindow(xcb_connection_t* c) {
  int screen = 0;
  if (const char* d = std::getenv("DISPLAY")) {
    const char* dot = std::strrchr(d, '.');
    const char* colon = std::strrchr(d, ':');
    if (dot && colon && dot > colon) screen = std::atoi(dot + 1);
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; it.rem && i < screen; ++i) xcb_screen_next(&it);
  return it.rem ? it.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The window's size; empty when it does not exist.
QSize WindowSize(xcb_connection_t* c, xcb_window_t w) {
  std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
      xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
  return g ? QSize(g->width, g->height) : QSize();
}

// Adds structure events of the window to what this client already hears of it.
void WatchStructure(xcb_connection_t* c, xcb_window_t w) {
  std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> a(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
  const uint32_t mask = (a ? a->your_event_mask : 0) | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);
}

}  // namespace

HackView::HackView(QWidget* contents, uint64_t window, std::function<void()> gone)
    : contents_(contents), requested_(window), gone_(std::move(gone)), frameTimer_(new QTimer(this)) {
  // The saver window ticks every 100 ms; its frames are taken at the same pace.
  frameTimer_->setInterval(kTickInterval);
  connect(frameTimer_, &QTimer::timeout, this, [this] { Present(); });
}

HackView::~HackView() {
  wipeStepShown = nullptr;
  QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool HackView::Attach() {
  xcb_connection_t* c = Connection();
  if (!c) return false;
  target_ = requested_ ? requested_ : RootWindow(c);
  const QSize size = WindowSize(c, static_cast<xcb_window_t>(target_));
  if (size.isEmpty()) return false;
  WatchStructure(c, static_cast<xcb_window_t>(target_));
  QCoreApplication::instance()->installNativeEventFilter(this);

  foreign_ = QWindow::fromWinId(static_cast<WId>(target_));
  setParent(foreign_);
  if (!requested_) setFlag(Qt::BypassWindowManagerHint);
  FollowSize(size);
  wipeStepShown = [this] { PresentNow(); };
  // The contents are drawn off-screen and shown here; they never map a window.
  contents_->setAttribute(Qt::WA_DontShowOnScreen);
  contents_->show();
  show();
  if (!requested_) lower();  // on the root, beneath every other window, as a desktop picture
  frameTimer_->start();
  return true;
}

void HackView::FollowSize(QSize physical) {
  if (physical == physical_) return;
  physical_ = physical;
  scale_ = ScaleForArea(ToSize(physical), settings.scale);
  setGeometry(0, 0, physical.width(), physical.height());
  contents_->resize(ToQSize(scale_.logical));
  Present();
}

void HackView::Present() {
  if (physical_.isEmpty() || !contents_->isVisible()) return;
  if (logicalFrame_.size() != contents_->size())
    logicalFrame_ = QImage(contents_->size(), QImage::Format_RGB32);
  logicalFrame_.fill(Qt::black);
  contents_->render(&logicalFrame_, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
  PresentScaled(logicalFrame_, scale_, physical_, shown_);
  update();
}

void HackView::PresentNow() {
  Present();
  QEvent paintNow(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(this, &paintNow);
  if (xcb_connection_t* c = Connection()) xcb_flush(c);
}

void HackView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (shown_.isNull())
    p.fillRect(QRect(QPoint(), size()), Qt::black);
  else
    p.drawImage(0, 0, shown_);
}

bool HackView::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* e = static_cast<const xcb_generic_event_t*>(message);
  switch (e->response_type & 0x7F) {
    case XCB_CONFIGURE_NOTIFY: {
      const auto* c = static_cast<const xcb_configure_notify_event_t*>(message);
      if (c->window == target_) FollowSize(QSize(c->width, c->height));
      break;
    }
    case XCB_DESTROY_NOTIFY: {
      const auto* d = static_cast<const xcb_destroy_notify_event_t*>(message);
      if (d->window == target_ && gone_) gone_();
      break;
    }
    default:
      break;
  }
  return false;
}

}  // namespace lw
