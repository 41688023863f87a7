#include "saver/input_rules.h"

#include <cstdlib>

namespace lw {

bool MouseMoveEndsSaver(Point start, Point now) {
  return std::abs(now.x - start.x) > 5 || std::abs(now.y - start.y) > 5;
}

bool KeyEndsSaver(KeyKind key, bool altHeld) { return !altHeld && key == KeyKind::Ordinary; }

}  // namespace lw
