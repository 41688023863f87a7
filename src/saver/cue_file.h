// Where a cue lies: tipPath + cue + ".wav", cut at 255 characters like every
// short string. tipPath is a plain prefix, so it needs its trailing backslash.
#pragma once
#include <string>
#include <string_view>

#include "platform/runtime.h"

namespace lw {

inline std::string CueFileName(std::string_view tipPath, std::string_view cue) {
  std::string name;
  name.reserve(tipPath.size() + cue.size() + 4);
  name.append(tipPath).append(cue).append(".wav");
  return ShortString(name);
}

}  // namespace lw
