// Writing the scene's pictures: the clean course as PPM, frames as PNG.
#pragma once
#include <string>

#include "platform/gfx/bitmap.h"

namespace lw::sim {

// Binary PPM (P6). False when the file cannot be written.
bool WritePpm(const gfx::Surface& picture, const std::string& path);
bool WritePng(const gfx::Bitmap& picture, const std::string& path);

}  // namespace lw::sim
