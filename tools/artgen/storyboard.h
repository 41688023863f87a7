// Scenes composed from the pictures at the positions the scene uses, for
// checking that the parts of every actor meet.
#pragma once

#include <string>

namespace artgen {

// Writes one PNG per scene into dir; returns 0 on success.
int WriteStoryboard(const std::string& dir);

}  // namespace artgen
