// The program's settings, read once at start and shared by the saver window
// and the settings dialog.
#pragma once
#include "saver/settings.h"

namespace lw {

extern Settings settings;

}  // namespace lw
