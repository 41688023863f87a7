/*
 * Keeps the shared application state in function-local statics, each created on first use, so
 * there is no start-up order to respect.
 */
#include "scrn/forms.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "saver/error_boxes.h"

namespace lw {
namespace {
// QPointer turns null when the widget is destroyed, so MainForm never returns a dangling pointer.
QPointer<QWidget>& Main() {
  static QPointer<QWidget> m;
  return m;
}
bool& TerminatingFlag() {
  static bool t = false;
  return t;
}
ErrorReport*& Report() {
  static ErrorReport* r = nullptr;
  return r;
}
}  // namespace

void SetErrorReport(ErrorReport* report) { Report() = report; }
ErrorReport* CurrentErrorReport() { return Report(); }

void ReportErrorText(const std::string& text) {
  if (Report()) {
    Report()->Report(text);
  } else {
    LogError(text);
  }
}

void SetMainForm(QWidget* form) { Main() = form; }
QWidget* MainForm() { return Main(); }
bool IsMainForm(const QWidget* form) { return form && Main() == form; }

bool Terminating() { return TerminatingFlag(); }
void SetTerminating(bool on) { TerminatingFlag() = on; }

void Terminate() {
  // Set before quit, so code that runs while the loop ends already sees it.
  SetTerminating(true);
  QCoreApplication::quit();
}

void FormClosed(QWidget* form) {
  if (IsMainForm(form)) Terminate();
}

}  // namespace lw
