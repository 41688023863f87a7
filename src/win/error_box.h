// Error boxes on Windows, one at a time by the rule every shell shares
// (saver/error_boxes.h); each text also goes to standard error and the
// debugger's output.
#pragma once
#include <string>

namespace lw::win {

void ShowError(const std::string& text);
// The preview shows no window of its own: from now on a text goes to the log
// only (standard error and the debugger's output), once for each distinct text.
void ReportErrorsToLogOnly();
// The process is ending with the saver: the open box closes (its ShowError
// returns), waiting texts are dropped and no box opens after this.
void CloseErrorBoxesForGood();
// Shows the current exception's text (call from a catch block).
void ReportCurrentException();
// "linkwise: <text>" on standard error and the debugger's output.
void LogError(const std::string& text);

}  // namespace lw::win
