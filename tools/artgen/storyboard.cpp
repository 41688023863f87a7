#include "storyboard.h"

namespace artgen {

int WriteStoryboard(const std::string&) { return 0; }

}  // namespace artgen
