// Which input ends the saver, on plain values, so every shell judges alike.
#pragma once
#include <optional>

#include "saver/geometry.h"

namespace lw {

// A move more than 5 pixels away on either axis from the cursor's screen
// position at show time; both in screen coordinates.
bool MouseMoveEndsSaver(Point startCursorPos, Point now);

// Where the mouse rule starts from: the cursor's position at show time,
// where a program can read it (X, Windows), or else (Wayland, where a client
// only hears positions local to its own surfaces) the first position the
// pointer reports; the rule then compares every later report with it.
class MouseStart {
public:
  MouseStart() = default;  // from the first report
  explicit MouseStart(Point startCursorPos) : start_(startCursorPos) {}
  // Whether a reported position ends the saver; a first report sets the start.
  bool Ends(Point now);
  const std::optional<Point>& Start() const { return start_; }

private:
  std::optional<Point> start_;
};

// A key press ends the saver unless it is a system key: the Alt key itself,
// F10, or any key with Alt held.
enum class KeyKind { Ordinary, Alt, F10 };
bool KeyEndsSaver(KeyKind key, bool altHeld);

}  // namespace lw
