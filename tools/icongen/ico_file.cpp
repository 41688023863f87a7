/*
 * Packs a set of images into the bytes of one .ico file: a header, a 16-byte directory entry per
 * image, then the image data in the same order. The data is encoded first, because the directory
 * must state sizes and offsets before the data itself is appended.
 */
#include "tools/icongen/ico_file.h"

#include <QBuffer>

namespace lw::icongen {
namespace {

// Low byte first, as the format requires; Put32 builds on this by writing the low half first.
void Put16(QByteArray& out, int v) {
  out.append(static_cast<char>(v & 0xFF));
  out.append(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(QByteArray& out, qint64 v) {
  Put16(out, static_cast<int>(v & 0xFFFF));
  Put16(out, static_cast<int>((v >> 16) & 0xFFFF));
}

// A DIB without its file header, twice as tall as the picture: the colour
// rows and then the AND mask rows, both bottom-up.
QByteArray Dib(const QImage& image) {
  const int w = image.width(), h = image.height();
  // Mask rows hold one bit per pixel, padded to 4 bytes: 16 pixels take 4 bytes, 48 take 8.
  const int maskRow = ((w + 31) / 32) * 4;
  QByteArray out;
  Put32(out, 40);
  Put32(out, w);
  Put32(out, 2 * h);
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, 0);  // no compression
  Put32(out, static_cast<qint64>(w) * 4 * h + static_cast<qint64>(maskRow) * h);
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  for (int y = h - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      out.append(static_cast<char>(qBlue(row[x])));
      out.append(static_cast<char>(qGreen(row[x])));
      out.append(static_cast<char>(qRed(row[x])));
      out.append(static_cast<char>(qAlpha(row[x])));
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    QByteArray bits(maskRow, '\0');
    // Only fully transparent pixels set a mask bit, leftmost pixel in the highest bit: x 10 sets
    // 0x20 in byte 1.
    for (int x = 0; x < w; ++x)
      if (qAlpha(row[x]) == 0) bits[x / 8] = static_cast<char>(bits[x / 8] | (0x80 >> (x % 8)));
    out.append(bits);
  }
  return out;
}

QByteArray Png(const QImage& image) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return out;
}

}  // namespace

QByteArray IcoFile(const std::vector<QImage>& images) {
  std::vector<QByteArray> data;
  for (const QImage& i : images) {
    // Dib reads scan lines as QRgb values, so the pixels must be in this 32-bit layout.
    const QImage argb = i.convertToFormat(QImage::Format_ARGB32);
    data.push_back(argb.width() >= 256 ? Png(argb) : Dib(argb));
  }
  QByteArray out;
  Put16(out, 0);
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<int>(images.size()));
  // Data starts right after the directory: with three images, at 6 + 48 = 54.
  qint64 offset = 6 + 16 * static_cast<qint64>(images.size());
  for (std::size_t k = 0; k < images.size(); ++k) {
    // The width fills both size bytes, so images must be square.
    const int side = images[k].width();
    out.append(static_cast<char>(side >= 256 ? 0 : side));  // 0 stands for 256
    out.append(static_cast<char>(side >= 256 ? 0 : side));
    out.append('\0');  // no palette
    out.append('\0');
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, data[k].size());
    Put32(out, offset);
    offset += data[k].size();
  }
  for (const QByteArray& d : data) out.append(d);
  return out;
}

}  // namespace lw::icongen
