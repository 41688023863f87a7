// CreateDIBitmap's stand-in: a device bitmap for a context, made from a DIB.
#pragma once
#include <cstdint>
#include <span>

#include "platform/gfx/device_context.h"
#include "platform/gfx/dib.h"

namespace lw::gfx {

constexpr uint32_t CBM_INIT = 4;
constexpr uint32_t DIB_RGB_COLORS = 0;

// `info` is the header with its colour table, `bits` the pixel data. Without
// CBM_INIT the bitmap is left black. Raises EDibError on an undecodable DIB
// and on colour usage other than DIB_RGB_COLORS.
Surface CreateDIBitmap(DeviceContext& dc, std::span<const uint8_t> info, uint32_t init,
                       std::span<const uint8_t> bits, uint32_t usage);

}  // namespace lw::gfx
