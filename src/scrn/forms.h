// The application object's part that the windows share: which form is the
// main window, whether the application has been told to terminate, and
// where its errors are reported.
#pragma once
#include <string>

class QWidget;

namespace lw {

class ErrorReport;

// The main window: closing it ends the application; closing any other form only hides it.
void SetMainForm(QWidget* form);
QWidget* MainForm();
bool IsMainForm(const QWidget* form);

// Set once the application has been told to terminate; nothing is shown from then on.
bool Terminating();
void SetTerminating(bool on);  // tests put it back

// Tells the application to terminate: the flag, then the event loop ends.
void Terminate();

// Where the application's errors go: the error unit puts its report in
// (boxes, or a hack's log); without one they go to standard error.
void SetErrorReport(ErrorReport* report);
ErrorReport* CurrentErrorReport();
void ReportErrorText(const std::string& text);

// A form's close: the main window ends the application.
void FormClosed(QWidget* form);

}  // namespace lw
