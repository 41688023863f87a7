/*
 * Loads .bmp bytes, picks out their little-endian header fields, and decodes them through Qt or
 * the program's own decoder. Both decoders end in RGB32, so tests can compare the results pixel by
 * pixel.
 */
#include "bmp_file.h"

#include "platform/gfx/dib.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace {
// The caller guarantees that o + 3 is inside b. The top byte is widened to unsigned first, because
// shifting it as an int could reach the sign bit.
uint32_t U32(const std::vector<uint8_t>& b, size_t o) {
  return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (static_cast<uint32_t>(b[o + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t o) { return static_cast<uint16_t>(b[o] | (b[o + 1] << 8)); }
}  // namespace

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool ParseHeaders(const std::vector<uint8_t>& b, BmpHeaders& h) {
  // 54 is the 14-byte file header plus the 40-byte info header, which covers the last read, bytes
  // 46 to 49. On false, h is left untouched.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  h.fileSize = U32(b, 2);
  h.offBits = U32(b, 10);
  h.infoSize = U32(b, 14);
  h.width = static_cast<int32_t>(U32(b, 18));
  h.height = static_cast<int32_t>(U32(b, 22));
  h.planes = U16(b, 26);
  h.bitCount = U16(b, 28);
  h.compression = U32(b, 30);
  h.sizeImage = U32(b, 34);
  h.clrUsed = U32(b, 46);
  return true;
}

QImage DecodeWithQt(const std::vector<uint8_t>& b) {
  QImage img;
  img.loadFromData(b.data(), static_cast<int>(b.size()), "BMP");
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage DecodeWithOurs(const std::vector<uint8_t>& b) {
  const lw::gfx::Surface s = lw::gfx::DecodeBmpFile(b);
  QImage img(s.Width(), s.Height(), QImage::Format_RGB32);
  // Alpha is forced to opaque.
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) img.setPixel(x, y, 0xFF000000 | s.At(x, y));
  return img;
}

std::string ResDir() { return LW_RES_DIR; }

std::vector<std::string> BitmapNames() {
  std::vector<std::string> out;
  std::stringstream ss(LW_BITMAPS);
  for (std::string n; std::getline(ss, n, ',');) out.push_back(n);
  return out;
}
