#include "app/scale_setting.h"

#include <QByteArray>
#include <QtGlobal>

#include "platform/gfx/scaling.h"
#include "platform/profile.h"

namespace lw {

int ReadScaleSetting() {
  const TIniFile ini("PARVISTA.INI");
  const int v = ini.ReadInteger("Config", "Scale", 0);
  return v >= 1 && v <= gfx::kMaxScale ? v : 0;
}

void UseScreenPixels() {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCALE_FACTOR");
}

}  // namespace lw
