// icongen IN.bmp OUT.png SIZE: the desktop icon, made from the logo bitmap.
// icongen IN.bmp OUT.ico SIZE...: the Windows icon, one image for each size.
// The logo is centred on a transparent square and scaled smoothly to SIZE.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tools/icongen/ico_file.h"

namespace {

QImage Square(const QImage& logo) {
  const int side = std::max(logo.width(), logo.height());
  QImage square(side, side, QImage::Format_ARGB32);
  square.fill(Qt::transparent);
  QPainter p(&square);
  p.drawImage((side - logo.width()) / 2, (side - logo.height()) / 2, logo);
  return square;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: icongen IN.bmp OUT.png SIZE | icongen IN.bmp OUT.ico SIZE...\n");
    return 2;
  }
  const QImage logo(QString::fromLocal8Bit(argv[1]));
  const QString out = QString::fromLocal8Bit(argv[2]);
  const bool ico = out.endsWith(".ico", Qt::CaseInsensitive);
  if (!ico && argc != 4) {
    std::fprintf(stderr, "icongen: a PNG holds one size\n");
    return 2;
  }
  std::vector<QImage> icons;
  for (int k = 3; k < argc; ++k) {
    const int size = std::atoi(argv[k]);
    if (logo.isNull() || size < 16 || size > (ico ? 256 : 1024)) {
      std::fprintf(stderr, "icongen: cannot make a %s px icon from %s\n", argv[k], argv[1]);
      return 1;
    }
    icons.push_back(Square(logo).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  bool written = false;
  if (ico) {
    QFile f(out);
    written = f.open(QIODevice::WriteOnly) && f.write(lw::icongen::IcoFile(icons)) >= 0 && f.flush();
  } else {
    written = icons.front().save(out, "PNG");
  }
  if (!written) {
    std::fprintf(stderr, "icongen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
