// The application-wide exception handler: what escapes an event handler is
// reported with its text (saver/error_text.h) to the application's report.
#pragma once
#include <exception>

class QObject;

namespace lw {

class ErrorReport;
class LwApplication;

class TExceptionHandler {
public:
  TExceptionHandler() = delete;
  // The application's exception event: E's text to the application's report.
  static void ReportException(QObject* Sender, const std::exception& E);
};

// The error unit: installs ReportException as the application's exception
// event, with `report` (boxes, or a hack's log) where the texts go, and puts
// the earlier ones back when it ends.
class ErrorUnit {
public:
  ErrorUnit(LwApplication& app, ErrorReport& report);
  ~ErrorUnit();
  ErrorUnit(const ErrorUnit&) = delete;
  ErrorUnit& operator=(const ErrorUnit&) = delete;

private:
  LwApplication& app_;
  void (*saved_)(QObject*, const std::exception&);
  ErrorReport* savedReport_;
};

}  // namespace lw
