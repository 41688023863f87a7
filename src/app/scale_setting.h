// The toolkit's own high-DPI scaling, which the saver does without.
#pragma once

namespace lw {

// The saver scales itself in whole screen pixels, and its mouse threshold is
// in screen pixels: the toolkit's own high-DPI scaling stays off. Call before
// the application object exists.
void UseScreenPixels();

}  // namespace lw
