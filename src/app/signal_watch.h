// SIGTERM and SIGINT end the program cleanly, as a screen-saver host
// expects: the signal only wakes the event loop, which closes the main
// window and ends. The handlers go in first thing at start; a signal that
// comes before the event loop runs waits for it.
#pragma once
#include <QObject>

class QSocketNotifier;

namespace lw {

// Catches the two signals from now on.
void CatchTerminationSignals();

// Acts on them in the event loop.
class SignalWatch : public QObject {
  Q_OBJECT
public:
  explicit SignalWatch(QObject* parent = nullptr);
  ~SignalWatch() override;

private:
  void Arrived();
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace lw
