#include "platform/gfx/dib_bitmap.h"

#include "platform/gfx/trace.h"

namespace lw::gfx {

Surface CreateDIBitmap(DeviceContext&, std::span<const uint8_t> info, uint32_t init, std::span<const uint8_t> bits,
                       uint32_t usage) {
  TraceCall("CreateDIBitmap");
  if (usage != DIB_RGB_COLORS) throw EDibError("only DIB_RGB_COLORS colour tables are supported");
  if (!(init & CBM_INIT)) {
    const DibHeader h = ParseDibHeader(info);
    return Surface(h.width, h.height);
  }
  return DecodeDib(info, bits);
}

}  // namespace lw::gfx
