#include "platform/gfx/palette.h"

#include "platform/errors.h"
#include "platform/gfx/trace.h"

namespace lw::gfx {

std::unique_ptr<Palette> CreatePalette(std::span<const uint8_t> block) {
  TraceCall("CreatePalette");
  if (block.size() < 4) throw Exception("CreatePalette: the palette block is too short");
  const unsigned version = block[0] | (block[1] << 8);
  const unsigned count = block[2] | (block[3] << 8);
  if (version != kPaletteVersion) throw Exception("CreatePalette: unknown palette version");
  if (count == 0 || block.size() < 4 + 4 * static_cast<std::size_t>(count))
    throw Exception("CreatePalette: the palette block is shorter than its entries");
  std::vector<PaletteEntry> e(count);
  for (unsigned i = 0; i < count; ++i) {
    const uint8_t* p = block.data() + 4 + 4 * i;
    e[i] = {p[0], p[1], p[2], p[3]};
  }
  return std::make_unique<Palette>(std::move(e));
}

}  // namespace lw::gfx
