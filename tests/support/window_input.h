// Input queued through the window-system queue, delivered asynchronously
// like real input: it waits until the event loop takes it.
#pragma once
#include <QCoreApplication>
#include <QPoint>
#include <QWindow>
#include <optional>
#include <qpa/qwindowsysteminterface.h>

namespace lw::test {

using Async = QWindowSystemInterface::AsynchronousDelivery;

// A mouse move to `global`; `local` defaults to the window-relative position.
inline void QueueMouseMove(QWindow* w, QPoint global, std::optional<QPoint> local = std::nullopt) {
  QWindowSystemInterface::handleMouseEvent<Async>(w, QPointF(local ? *local : w->mapFromGlobal(global)),
                                                  QPointF(global), Qt::NoButton, Qt::NoButton,
                                                  QEvent::MouseMove);
}

// A press and release of the left button where the cursor is, without moving.
inline void QueueClick(QWindow* w, QPoint global) {
  const QPointF local(w->mapFromGlobal(global));
  QWindowSystemInterface::handleMouseEvent<Async>(w, local, QPointF(global), Qt::LeftButton, Qt::LeftButton,
                                                  QEvent::MouseButtonPress);
  QWindowSystemInterface::handleMouseEvent<Async>(w, local, QPointF(global), Qt::NoButton, Qt::LeftButton,
                                                  QEvent::MouseButtonRelease);
}

inline void QueueKey(QWindow* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  QWindowSystemInterface::handleKeyEvent<Async>(w, QEvent::KeyPress, key, mods, text);
  QWindowSystemInterface::handleKeyEvent<Async>(w, QEvent::KeyRelease, key, mods, text);
}

// Lets the event loop deliver what is queued and what follows from it.
inline void Settle(int rounds = 5) {
  for (int i = 0; i < rounds; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
  }
}

}  // namespace lw::test
