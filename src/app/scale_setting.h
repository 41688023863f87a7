// The Scale key of section Config: 0 (the default, also for a missing key or
// a value out of range) picks the scale from the screen, 1 to 8 fix it.
// Only read: the dialog never writes it.
#pragma once

namespace lw {

int ReadScaleSetting();

// The saver scales itself in whole screen pixels, and its mouse threshold is
// in screen pixels: the toolkit's own high-DPI scaling stays off. Call before
// the application object exists.
void UseScreenPixels();

}  // namespace lw
