// Feeds arbitrary bytes to the DIB decoder, both as a .bmp file and as a
// packed DIB. Any outcome but a surface or EDibError is a fault.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/gfx/dib.h"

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
  return 0;
}
