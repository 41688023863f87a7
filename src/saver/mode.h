// The run mode, from the first command-line parameter.
#pragma once
#include <string>
#include <vector>

namespace lw {

// Saver mode if and only if there is a first parameter and, with the letters
// a to z turned into A to Z (nothing else changes), it is exactly "/S".
bool IsSaverMode(const std::vector<std::string>& params);

}  // namespace lw
