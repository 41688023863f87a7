#include "app/settings_read.h"

#include <memory>

#include "platform/profile.h"
#include "platform/runtime.h"
#include "scrn/settings_values.h"

namespace lw {

void ReadSettings() {
  auto settingsIni = std::make_unique<TIniFile>("PARVISTA.INI");
  tipPath = kDefaultTipPath;
  changeMinutes = Wrap16(settingsIni->ReadInteger("Config", "ChangeMinutes", kDefaultChangeMinutes));
  pudgettBadness = Wrap16(settingsIni->ReadInteger("Config", "PudgettBadness", kDefaultPudgettBadness));
  soundFlag = Wrap16(settingsIni->ReadInteger("Config", "SoundFlag", kDefaultSoundFlag));
  tipPath = ShortString(settingsIni->ReadString("Config", "TipPath", kDefaultTipPath));
}

}  // namespace lw
