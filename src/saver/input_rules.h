// Which input ends the saver, on plain values, so every shell judges alike.
#pragma once
#include "saver/geometry.h"

namespace lw {

// A move more than 5 pixels away on either axis from the cursor's screen
// position at show time; both in screen coordinates.
bool MouseMoveEndsSaver(Point startCursorPos, Point now);

// A key press ends the saver unless it is a system key: the Alt key itself,
// F10, or any key with Alt held.
enum class KeyKind { Ordinary, Alt, F10 };
bool KeyEndsSaver(KeyKind key, bool altHeld);

}  // namespace lw
