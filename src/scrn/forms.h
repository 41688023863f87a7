// The application object's part that the windows share: which form is the
// main window, and whether the application has been told to terminate.
#pragma once

class QWidget;

namespace lw {

// The main window: closing it ends the application; closing any other form only hides it.
void SetMainForm(QWidget* form);
QWidget* MainForm();
bool IsMainForm(const QWidget* form);

// Set once the application has been told to terminate; nothing is shown from then on.
bool Terminating();
void SetTerminating(bool on);  // tests put it back

// Tells the application to terminate: the flag, then the event loop ends.
void Terminate();

// A form's close: the main window ends the application.
void FormClosed(QWidget* form);

}  // namespace lw
