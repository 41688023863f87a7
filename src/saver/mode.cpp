#include "saver/mode.h"

namespace lw {

bool IsSaverMode(const std::vector<std::string>& params) {
  if (params.empty()) return false;
  std::string first = params.front();
  for (char& c : first)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return first == "/S";
}

}  // namespace lw
