// The text an error is reported with, the same in every shell: a range
// error's message, " at ", its place in the program as SSSS:OOOO, and "."; any
// other message followed by ".". The silent abort has no text.
#pragma once
#include <exception>
#include <optional>
#include <string>

namespace lw {

std::string ErrorText(const std::exception& e);
// nullopt for the silent abort; "Unknown error." for what is no std::exception.
std::optional<std::string> ErrorText(std::exception_ptr e);

// "linkwise: <text>" on standard error, where every reported text goes.
void LogError(const std::string& text);

}  // namespace lw
