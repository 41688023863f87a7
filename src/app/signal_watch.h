// SIGTERM and SIGINT end the program cleanly, as a screen-saver host
// expects: the signal only wakes the event loop, which closes the main
// window and ends.
#pragma once
#include <QObject>

class QSocketNotifier;

namespace lw {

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
