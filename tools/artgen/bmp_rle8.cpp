#include "bmp_rle8.h"

#include <fstream>
#include <stdexcept>

namespace artgen {
namespace {

void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// One row: runs of 3 or more equal bytes go out as encoded runs, the rest in
// absolute mode (at least 3 bytes, padded to an even length); 1 or 2 stray
// bytes go out as short encoded runs.
void EncodeRow(const uint8_t* p, int w, std::vector<uint8_t>& out) {
  int x = 0;
  auto runAt = [&](int i) {
    int n = 1;
    while (i + n < w && n < 255 && p[i + n] == p[i]) ++n;
    return n;
  };
  while (x < w) {
    const int run = runAt(x);
    if (run >= 3) {
      out.push_back(static_cast<uint8_t>(run));
      out.push_back(p[x]);
      x += run;
      continue;
    }
    // Gather literal bytes up to the next run of 3 or more.
    int end = x;
    while (end < w && end - x < 255 && runAt(end) < 3) ++end;
    const int n = end - x;
    if (n < 3) {
      for (int i = x; i < end; ++i) {
        out.push_back(1);
        out.push_back(p[i]);
      }
    } else {
      out.push_back(0);
      out.push_back(static_cast<uint8_t>(n));
      out.insert(out.end(), p + x, p + end);
      if (n & 1) out.push_back(0);
    }
    x = end;
  }
}

}  // namespace

std::vector<uint8_t> EncodeRle8(const std::vector<uint8_t>& indices, int width, int height) {
  std::vector<uint8_t> out;
  for (int y = height - 1; y >= 0; --y) {
    EncodeRow(indices.data() + static_cast<size_t>(y) * width, width, out);
    out.push_back(0);
    out.push_back(y == 0 ? 1 : 0);  // end of line, or end of bitmap after the top row
  }
  return out;
}

std::vector<uint8_t> MakeBmp8(const std::vector<uint8_t>& indices, int width, int height,
                              const std::array<QRgb, 256>& palette) {
  const std::vector<uint8_t> data = EncodeRle8(indices, width, height);
  const uint32_t offBits = 14 + 40 + 256 * 4;
  std::vector<uint8_t> b;
  b.reserve(offBits + data.size());
  b.push_back('B');
  b.push_back('M');
  Put32(b, offBits + static_cast<uint32_t>(data.size()));
  Put32(b, 0);
  Put32(b, offBits);
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(width));
  Put32(b, static_cast<uint32_t>(height));
  Put16(b, 1);   // planes
  Put16(b, 8);   // bits per pixel
  Put32(b, 1);   // BI_RLE8
  Put32(b, static_cast<uint32_t>(data.size()));
  Put32(b, 2835);  // 72 dpi
  Put32(b, 2835);
  Put32(b, 256);  // colours used
  Put32(b, 0);    // all colours important
  for (QRgb c : palette) {
    b.push_back(static_cast<uint8_t>(qBlue(c)));
    b.push_back(static_cast<uint8_t>(qGreen(c)));
    b.push_back(static_cast<uint8_t>(qRed(c)));
    b.push_back(0);
  }
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace artgen
