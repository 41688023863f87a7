#include "app/exception_handler.h"

#include "app/application.h"
#include "saver/error_text.h"
#include "scrn/forms.h"

namespace lw {

void TExceptionHandler::ReportException(QObject*, const std::exception& E) { ReportErrorText(ErrorText(E)); }

ErrorUnit::ErrorUnit(LwApplication& app, ErrorReport& report)
    : app_(app), saved_(app.OnException()), savedReport_(CurrentErrorReport()) {
  app_.SetOnException(&TExceptionHandler::ReportException);
  SetErrorReport(&report);
}

ErrorUnit::~ErrorUnit() {
  app_.SetOnException(saved_);
  SetErrorReport(savedReport_);
}

}  // namespace lw
