// Builds small DIBs and .bmp files byte by byte for the tests.
#pragma once
#include <cstdint>
#include <vector>

namespace lw::testing {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
inline void Poke32(Bytes& b, std::size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void Poke16(Bytes& b, std::size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

struct DibSpec {
  int32_t width = 1;
  int32_t height = 1;
  uint16_t bits = 8;
  uint32_t compression = 0;
  uint32_t clrUsed = 0;
  uint32_t headerSize = 40;  // 40, 108 or 124 (the extra header bytes are zero)
};

// Header, colour table (0x00RRGGBB entries, written as blue-green-red-0) and pixel bytes.
inline Bytes MakeDib(const DibSpec& s, const std::vector<uint32_t>& table, const Bytes& pixels) {
  Bytes b;
  Put32(b, s.headerSize);
  Put32(b, static_cast<uint32_t>(s.width));
  Put32(b, static_cast<uint32_t>(s.height));
  Put16(b, 1);
  Put16(b, s.bits);
  Put32(b, s.compression);
  Put32(b, static_cast<uint32_t>(pixels.size()));
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, s.clrUsed);
  Put32(b, 0);
  b.resize(s.headerSize, 0);
  for (uint32_t c : table) {
    b.push_back(static_cast<uint8_t>(c));
    b.push_back(static_cast<uint8_t>(c >> 8));
    b.push_back(static_cast<uint8_t>(c >> 16));
    b.push_back(0);
  }
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

// The 14-byte file header in front of a packed DIB whose pixels start at pixelOffset.
inline Bytes MakeBmpFile(const Bytes& dib, uint32_t pixelOffset) {
  Bytes b{'B', 'M'};
  Put32(b, static_cast<uint32_t>(14 + dib.size()));
  Put32(b, 0);
  Put32(b, 14 + pixelOffset);
  b.insert(b.end(), dib.begin(), dib.end());
  return b;
}

// An RLE8 stream of a picture given top-down as palette indices: one encoded
// run per change of index, an end of line after every row and an end of bitmap.
inline Bytes EncodeRle8(int width, int height, const Bytes& topDown) {
  Bytes out;
  for (int y = height - 1; y >= 0; --y) {
    const uint8_t* row = topDown.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width;) {
      int n = 1;
      while (x + n < width && n < 255 && row[x + n] == row[x]) ++n;
      out.push_back(static_cast<uint8_t>(n));
      out.push_back(row[x]);
      x += n;
    }
    out.push_back(0);
    out.push_back(y == 0 ? 1 : 0);
  }
  return out;
}

}  // namespace lw::testing
