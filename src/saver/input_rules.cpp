#include "saver/input_rules.h"

#include <cstdlib>

namespace lw {

bool MouseMoveEndsSaver(Point start, Point now) {
  return std::abs(now.x - start.x) > 5 || std::abs(now.y - start.y) > 5;
}

bool MouseStart::Ends(Point now) {
  if (!start_) {
    start_ = now;
    return false;
  }
  return MouseMoveEndsSaver(*start_, now);
}

bool KeyEndsSaver(KeyKind key, bool altHeld) { return !altHeld && key == KeyKind::Ordinary; }

}  // namespace lw
