// Reading the four settings from PARVISTA.INI at start.
#pragma once

namespace lw {

// Fills changeMinutes, pudgettBadness, soundFlag and tipPath from section
// Config; missing keys and texts that are no number give the defaults.
void ReadSettings();

}  // namespace lw
