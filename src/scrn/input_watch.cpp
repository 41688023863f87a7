#include "scrn/input_watch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "saver/input_rules.h"
#include "scrn/qt_geometry.h"
#include "scrn/screen_covers.h"

namespace lw {

bool KeyEndsSaver(int key, Qt::KeyboardModifiers modifiers) {
  const KeyKind kind = key == Qt::Key_Alt ? KeyKind::Alt : key == Qt::Key_F10 ? KeyKind::F10 : KeyKind::Ordinary;
  return lw::KeyEndsSaver(kind, modifiers.testFlag(Qt::AltModifier));
}

InputWatch::InputWatch(QWidget* saver, std::function<void()> endSaver)
    : QObject(saver), saver_(saver), endSaver_(std::move(endSaver)) {}

InputWatch::~InputWatch() { Remove(); }

void InputWatch::Install(std::optional<QPoint> startCursorPos) {
  Remove();
  surfaceLocal_ = !startCursorPos;
  mouse_ = startCursorPos ? MouseStart(ToPoint(*startCursorPos)) : MouseStart();
  notedInput_ = notedDeactivation_ = false;
  qApp->installEventFilter(this);
  installed_ = true;
}

QPoint InputWatch::StartCursorPos() const {
  const Point p = mouse_.Start().value_or(Point{});
  return QPoint(p.x, p.y);
}

void InputWatch::Remove() {
  if (installed_ && qApp) qApp->removeEventFilter(this);
  installed_ = false;
}

void InputWatch::Pause() { paused_ = true; }

void InputWatch::Resume() {
  paused_ = false;
  const bool input = notedInput_;
  const bool deactivated = notedDeactivation_ && QGuiApplication::applicationState() != Qt::ApplicationActive;
  notedInput_ = notedDeactivation_ = false;
  if (installed_ && (input || deactivated)) endSaver_();
}

bool InputWatch::AimedAtSaver(QObject* o) const {
  if (everyWindow_) return true;
  if (o == saver_->windowHandle()) return true;
  // The black covers on the other screens count as the saver window.
  return o->isWidgetType() && (static_cast<QWidget*>(o)->window() == saver_ ||
                               IsSaverCover(static_cast<QWidget*>(o)->window()));
}

void InputWatch::Fire(bool deactivation) {
  if (paused_) {
    (deactivation ? notedDeactivation_ : notedInput_) = true;
    return;
  }
  endSaver_();
}

bool InputWatch::eventFilter(QObject* watched, QEvent* event) {
  if (!installed_) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* m = static_cast<QMouseEvent*>(event);
      if (AimedAtSaver(watched) &&
          mouse_.Ends(ToPoint((surfaceLocal_ ? m->scenePosition() : m->globalPosition()).toPoint())))
        Fire(false);
      break;
    }
    case QEvent::Enter:
      // On Wayland the pointer entering a surface reports where it is.
      if (surfaceLocal_ && AimedAtSaver(watched) &&
          mouse_.Ends(ToPoint(static_cast<QEnterEvent*>(event)->scenePosition().toPoint())))
        Fire(false);
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      if (AimedAtSaver(watched) && KeyEndsSaver(k->key(), k->modifiers())) Fire(false);
      break;
    }
    case QEvent::ApplicationDeactivate:
      Fire(true);
      break;
    case QEvent::ApplicationStateChange:
      if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
        Fire(true);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace lw
