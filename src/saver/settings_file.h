// Reading the settings from PARVISTA.INI: missing keys and texts that are no
// number give the defaults; a Scale out of 1 to 8 counts as automatic.
#pragma once
#include "saver/settings.h"

namespace lw {

class TIniFile;

Settings ReadSettings(const TIniFile& ini);
// The user's PARVISTA.INI.
Settings ReadSettings();

}  // namespace lw
