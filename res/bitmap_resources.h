// The bitmaps the program carries as resources, generated at build time.
#pragma once
#include <cstdint>
#include <span>

#include "platform/gfx/resource.h"

namespace lw::res {

// Adds every embedded bitmap to `module` as an RT_BITMAP resource under its
// name (BAG, BALL, ..., COURSE, TITLE, LOGO); returns how many were added.
int RegisterBitmaps(gfx::ResourceModule& module = gfx::ProgramModule());

}  // namespace lw::res
