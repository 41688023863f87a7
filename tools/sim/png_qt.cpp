// PNG frames through QtGui, where the build has it.
#include <QImage>
#include <QString>

#include "pictures.h"

namespace lw::sim {

bool WritePng(const gfx::Bitmap& picture, const std::string& path) {
  const gfx::Surface& s = picture.Pixels();
  // The surface's 0x00RRGGBB pixels are what RGB32 holds.
  const QImage image(reinterpret_cast<const uchar*>(s.Pixels()), s.Width(), s.Height(), s.Width() * 4,
                     QImage::Format_RGB32);
  return image.save(QString::fromStdString(path), "PNG");
}

}  // namespace lw::sim
