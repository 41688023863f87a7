// Feeds arbitrary bytes to the DIB decoder: as a .bmp file, as a packed DIB,
// and as a bitmap resource loaded the way the sprites load theirs. Any
// outcome but a picture or the decoder's own error is a fault.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/gfx/dib.h"
#include "platform/gfx/resource.h"
#include "sprite/resource_bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> in(data, size);
  // Small pictures keep each run fast; the limit itself is what is tested.
  const lw::gfx::DibLimits limits{uint64_t{1} << 20};
  try {
    (void)lw::gfx::DecodeBmpFile(in, limits);
  } catch (const lw::gfx::EDibError&) {
  }
  try {
    (void)lw::gfx::DecodePackedDib(in, limits);
  } catch (const lw::gfx::EDibError&) {
  }
  // Resources are the program's own, so they get the default limit; keep
  // their claimed size small enough for a quick run.
  if (size >= 12 && size < 4096) {
    const uint32_t w = data[4] | (data[5] << 8), h = data[8] | (data[9] << 8);
    if (data[6] == 0 && data[7] == 0 && data[10] == 0 && data[11] == 0 && w * h <= (1u << 20)) {
      lw::gfx::ResourceModule module;
      module.Add("FUZZ", lw::gfx::RT_BITMAP, in);
      try {
        (void)lw::LoadResourceBitmap("FUZZ", module);
      } catch (const lw::gfx::EDibError&) {
      } catch (const lw::Exception&) {  // a palette block the input makes impossible
      }
      if (module.loaded != 0 || module.locked != 0) __builtin_trap();
    }
  }
  return 0;
}
