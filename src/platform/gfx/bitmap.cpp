#include "platform/gfx/bitmap.h"

#include <algorithm>
#include <cstring>

namespace lw::gfx {

Bitmap::Bitmap(int width, int height, bool monochrome) : surface_(width, height, monochrome) {}

void Bitmap::Resize(int width, int height, bool monochrome) {
  Surface next(width, height, monochrome, kMonoWhite);
  if (monochrome == surface_.Monochrome()) {
    const int w = std::min(width, surface_.Width()), h = std::min(height, surface_.Height());
    for (int y = 0; y < h; ++y) std::memcpy(next.Row(y), surface_.Row(y), sizeof(uint32_t) * w);
  }
  surface_ = std::move(next);
}

void Bitmap::SetWidth(int width) { Resize(width, Height(), Monochrome()); }
void Bitmap::SetHeight(int height) { Resize(Width(), height, Monochrome()); }
void Bitmap::SetMonochrome(bool monochrome) {
  if (monochrome != Monochrome()) Resize(Width(), Height(), monochrome);
}

void Bitmap::Assign(const Bitmap& other) {
  if (&other == this) return;
  Surface pixels = other.surface_;
  std::unique_ptr<Palette> palette = other.palette_ ? std::make_unique<Palette>(*other.palette_) : nullptr;
  surface_ = std::move(pixels);
  palette_ = std::move(palette);
}

}  // namespace lw::gfx
