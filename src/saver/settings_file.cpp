#include "saver/settings_file.h"

#include "platform/gfx/scaling.h"
#include "platform/io/profile.h"
#include "platform/runtime.h"

namespace lw {

Settings ReadSettings(const TIniFile& ini) {
  Settings s;
  s.changeMinutes = Wrap16(ini.ReadInteger("Config", "ChangeMinutes", kDefaultChangeMinutes));
  s.pudgettBadness = Wrap16(ini.ReadInteger("Config", "PudgettBadness", kDefaultPudgettBadness));
  s.soundFlag = Wrap16(ini.ReadInteger("Config", "SoundFlag", kDefaultSoundFlag));
  s.tipPath = ShortString(ini.ReadString("Config", "TipPath", kDefaultTipPath));
  const int scale = ini.ReadInteger("Config", "Scale", 0);
  s.scale = scale >= 1 && scale <= gfx::kMaxScale ? scale : 0;
  return s;
}

Settings ReadSettings() {
  const TIniFile settingsIni("PARVISTA.INI");
  return ReadSettings(settingsIni);
}

}  // namespace lw
