#include "app/scale_setting.h"

#include <QByteArray>
#include <QtGlobal>


namespace lw {

void UseScreenPixels() {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCALE_FACTOR");
}

}  // namespace lw
