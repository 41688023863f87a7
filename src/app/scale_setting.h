// The Scale key of section Config: 0 (the default, also for a missing key or
// a value out of range) picks the scale from the screen, 1 to 8 fix it.
// Only read: the dialog never writes it.
#pragma once

namespace lw {

int ReadScaleSetting();

}  // namespace lw
