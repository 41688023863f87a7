// Bitmap resources of the program's own module turned into bitmap objects
// with a device bitmap and a palette of the resource's colours.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/palette.h"
#include "platform/gfx/resource.h"

namespace lw {

// Colour-table entries of a resource header: biClrUsed's low 16 bits when it
// is not 0, else 2, 16 or 256 for 1, 4 or 8 bits, else 0. Raises
// gfx::EDibError when the header is shorter than a BITMAPINFOHEADER.
int16_t ResourceColorCount(std::span<const uint8_t> header);

// The logical palette of a resource, or null for 2 colours or fewer. Exactly
// 16 colours on a display with a system palette take the system's first and
// last eight entries instead of the resource's own.
std::unique_ptr<gfx::Palette> CreateResourcePalette(std::span<const uint8_t> header);

// The bitmap resource `name` (at most 80 characters are used) of `module`, as
// a new bitmap object the caller owns. Raises EResNotFound for a name the
// module does not hold and gfx::EDibError for a resource that cannot be
// decoded; the device context, the lock and the resource are released on
// every path.
std::unique_ptr<gfx::Bitmap> LoadResourceBitmap(std::string_view name,
                                                gfx::ResourceModule& module = gfx::ProgramModule());

}  // namespace lw
