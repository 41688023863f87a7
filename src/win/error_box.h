// Error boxes on Windows: one at a time. While a box is open a text that is
// already shown or waiting is dropped and any other waits its turn. A range
// error names its place as SSSS:OOOO, the offset in the module's image.
#pragma once
#include <exception>
#include <string>

namespace lw::win {

void ShowError(const std::string& text);
// The process is ending with the saver: the open box closes (its ShowError
// returns), waiting texts are dropped and no box opens after this.
void CloseErrorBoxesForGood();
// The text the error handler shows for an exception.
std::string ExceptionText(const std::exception& e);
// Shows the current exception (call from a catch block).
void ReportCurrentException();

}  // namespace lw::win
