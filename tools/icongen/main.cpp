// icongen IN.bmp OUT.png SIZE: the desktop icon, made from the logo bitmap.
// The logo is centred on a transparent square and scaled smoothly to SIZE.
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <algorithm>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icongen IN.bmp OUT.png SIZE\n");
    return 2;
  }
  const QImage logo(QString::fromLocal8Bit(argv[1]));
  const int size = std::atoi(argv[3]);
  if (logo.isNull() || size < 16 || size > 1024) {
    std::fprintf(stderr, "icongen: cannot make a %s px icon from %s\n", argv[3], argv[1]);
    return 1;
  }
  const int side = std::max(logo.width(), logo.height());
  QImage square(side, side, QImage::Format_ARGB32);
  square.fill(Qt::transparent);
  {
    QPainter p(&square);
    p.drawImage((side - logo.width()) / 2, (side - logo.height()) / 2, logo);
  }
  const QImage icon = square.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "icongen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
