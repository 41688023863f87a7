// Error boxes on Windows, one at a time by the rule every shell shares
// (saver/error_boxes.h); each text also goes to standard error and the
// debugger's output.
#pragma once
#include <string>

namespace lw::win {

void ShowError(const std::string& text);
// The process is ending with the saver: the open box closes (its ShowError
// returns), waiting texts are dropped and no box opens after this.
void CloseErrorBoxesForGood();
// Shows the current exception's text (call from a catch block).
void ReportCurrentException();
// "linkwise: <text>" on standard error and the debugger's output.
void LogError(const std::string& text);

}  // namespace lw::win
