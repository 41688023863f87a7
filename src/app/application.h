// The application object. Every exception that escapes an event handler
// (timers, buttons, show and activation, notifications) ends that handler
// and reaches the exception event; the silent abort is dropped.
#pragma once
#include <QApplication>
#include <exception>

namespace lw {

class LwApplication : public QApplication {
  Q_OBJECT
public:
  using ExceptionEvent = void (*)(QObject* sender, const std::exception& e);

  LwApplication(int& argc, char** argv);

  ExceptionEvent OnException() const { return onException_; }
  void SetOnException(ExceptionEvent e) { onException_ = e; }

  bool notify(QObject* receiver, QEvent* event) override;

  // Hands E to the exception event (standard error when there is none).
  void HandleException(QObject* sender, const std::exception& E);

private:
  ExceptionEvent onException_ = nullptr;
};

}  // namespace lw
