#include "platform/gfx/surface.h"

#include <algorithm>
#include <stdexcept>

namespace lw::gfx {

Surface::Surface(int width, int height, bool monochrome, uint32_t fill)
    : width_(width), height_(height), monochrome_(monochrome) {
  if (width < 0 || height < 0) throw std::invalid_argument("a surface cannot have a negative size");
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

void Surface::Fill(uint32_t v) { std::fill(pixels_.begin(), pixels_.end(), v); }

}  // namespace lw::gfx
