#include "platform/gfx/dib.h"

#include <algorithm>
#include <array>
#include <bit>

namespace lw::gfx {
namespace {

uint16_t U16(std::span<const uint8_t> d, std::size_t at) {
  return static_cast<uint16_t>(d[at] | (d[at + 1] << 8));
}
uint32_t U32(std::span<const uint8_t> d, std::size_t at) {
  return static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
         (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

std::string Str(uint64_t v) { return std::to_string(v); }

bool KnownHeaderSize(uint32_t size) {
  return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// The colour table as pixels, padded with black to 256 entries so that any
// index a pixel can hold is safe.
using ColorTable = std::array<uint32_t, 256>;

ColorTable ReadTable(std::span<const uint8_t> info, const DibHeader& h) {
  ColorTable t{};
  for (uint32_t i = 0; i < h.tableEntries; ++i) {
    const std::size_t at = h.tableOffset + static_cast<std::size_t>(i) * h.tableEntrySize;
    t[i] = (static_cast<uint32_t>(info[at + 2]) << 16) | (static_cast<uint32_t>(info[at + 1]) << 8) | info[at];
  }
  return t;
}

// One channel of a bit-field pixel, scaled to 0..255.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;
  explicit Channel(uint32_t m) : mask(m) {
    if (m == 0) return;
    shift = std::countr_zero(m);
    max = m >> shift;
  }
  uint32_t operator()(uint32_t v) const {
    if (max == 0) return 0;
    const uint64_t c = (v & mask) >> shift;
    return static_cast<uint32_t>((c * 255 + max / 2) / max);
  }
};

uint64_t RowStride(const DibHeader& h) {
  return (static_cast<uint64_t>(h.width) * h.bitCount + 31) / 32 * 4;
}

void DecodeIndexed(std::span<const uint8_t> bits, const DibHeader& h, const ColorTable& table, Surface& out,
                   uint64_t stride) {
  const int bpp = h.bitCount;
  const uint32_t valueMask = (1u << bpp) - 1;
  for (int r = 0; r < h.height; ++r) {
    const uint8_t* src = bits.data() + stride * static_cast<uint64_t>(r);
    uint32_t* dst = out.Row(h.topDown ? r : h.height - 1 - r);
    if (bpp == 8) {
      for (int x = 0; x < h.width; ++x) dst[x] = table[src[x]];
      continue;
    }
    for (int x = 0; x < h.width; ++x) {
      const uint64_t bit = static_cast<uint64_t>(x) * bpp;
      const int shift = 8 - bpp - static_cast<int>(bit % 8);
      dst[x] = table[(src[bit / 8] >> shift) & valueMask];
    }
  }
}

void DecodeDirect(std::span<const uint8_t> bits, const DibHeader& h, Surface& out, uint64_t stride) {
  const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]);
  const int bytes = h.bitCount / 8;
  for (int r = 0; r < h.height; ++r) {
    const uint8_t* src = bits.data() + stride * static_cast<uint64_t>(r);
    uint32_t* dst = out.Row(h.topDown ? r : h.height - 1 - r);
    for (int x = 0; x < h.width; ++x, src += bytes) {
      if (bytes == 3) {
        dst[x] = (static_cast<uint32_t>(src[2]) << 16) | (static_cast<uint32_t>(src[1]) << 8) | src[0];
        continue;
      }
      const uint32_t v = bytes == 2 ? static_cast<uint32_t>(src[0] | (src[1] << 8))
                                    : static_cast<uint32_t>(src[0]) | (static_cast<uint32_t>(src[1]) << 8) |
                                          (static_cast<uint32_t>(src[2]) << 16) |
                                          (static_cast<uint32_t>(src[3]) << 24);
      dst[x] = (red(v) << 16) | (green(v) << 8) | blue(v);
    }
  }
}

// Run-length streams, bottom-up. Runs past the right edge are clipped; the
// stream stops at end-of-bitmap, at the first step past the top row, or where
// the data runs out. Whatever it never reached stays black.
void DecodeRle(std::span<const uint8_t> bits, const DibHeader& h, const ColorTable& table, Surface& out) {
  const bool four = h.compression == BI_RLE4;
  const int w = h.width;
  int x = 0, y = 0;
  std::size_t pos = 0;
  const std::size_t n = bits.size();
  auto put = [&](int count, auto colorOf) {
    uint32_t* row = out.Row(h.height - 1 - y);
    const int end = std::min(w, x + count);
    for (int i = 0; x + i < end; ++i) row[x + i] = colorOf(i);
    x = std::min(w, x + count);
  };
  while (pos + 1 < n && y < h.height) {
    const uint8_t count = bits[pos], value = bits[pos + 1];
    pos += 2;
    if (count > 0) {
      const uint32_t hi = table[four ? value >> 4 : value], lo = table[four ? value & 15 : value];
      if (hi == lo) {  // one colour: a plain fill
        const int end = std::min(w, x + count);
        uint32_t* row = out.Row(h.height - 1 - y);
        std::fill(row + x, row + std::max(x, end), hi);
        x = std::min(w, x + count);
      } else {
        put(count, [&](int i) { return (i & 1) ? lo : hi; });
      }
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      break;
    } else if (value == 2) {  // delta
      if (pos + 1 >= n) break;
      x = std::min(w, x + bits[pos]);
      y += bits[pos + 1];
      pos += 2;
    } else {  // absolute run of `value` pixels, padded to a 16-bit boundary
      const std::size_t bytes = four ? (value + 1u) / 2u : value;
      const std::size_t avail = std::min(bytes, n - pos);
      const int pixels = four ? static_cast<int>(std::min<std::size_t>(value, avail * 2)) : static_cast<int>(avail);
      const uint8_t* src = bits.data() + pos;
      if (four)
        put(pixels, [&](int i) { return table[(i & 1) ? src[i / 2] & 15 : src[i / 2] >> 4]; });
      else
        put(pixels, [&](int i) { return table[src[i]]; });
      pos += bytes + (bytes & 1);
    }
  }
}

}  // namespace

DibHeader ParseDibHeader(std::span<const uint8_t> info, const DibLimits& limits) {
  DibHeader h;
  if (info.size() < 12) throw EDibError("the header is truncated (" + Str(info.size()) + " bytes)");
  h.headerSize = U32(info, 0);
  if (!KnownHeaderSize(h.headerSize)) throw EDibError("unknown header size " + Str(h.headerSize));
  if (info.size() < h.headerSize) throw EDibError("the header is truncated (" + Str(info.size()) + " bytes)");

  int64_t height = 0;
  if (h.headerSize == 12) {
    h.width = U16(info, 4);
    height = U16(info, 6);
    h.bitCount = U16(info, 10);
    h.tableEntrySize = 3;
  } else {
    h.width = static_cast<int32_t>(U32(info, 4));
    height = static_cast<int32_t>(U32(info, 8));
    h.bitCount = U16(info, 14);
    h.compression = U32(info, 16);
    h.colorsUsed = U32(info, 32);
  }
  if (h.width <= 0 || height == 0) throw EDibError("the size " + Str(h.width) + " x " + Str(height) + " is empty or negative");
  h.topDown = height < 0;
  if (h.topDown) height = -height;
  if (h.width > 65535 || height > 65535 || static_cast<uint64_t>(h.width) * static_cast<uint64_t>(height) > limits.maxPixels)
    throw EDibError("the size " + Str(h.width) + " x " + Str(height) + " is too large");
  h.height = static_cast<int32_t>(height);

  switch (h.compression) {
    case BI_RGB:
      if (h.bitCount != 1 && h.bitCount != 2 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 16 &&
          h.bitCount != 24 && h.bitCount != 32)
        throw EDibError(Str(h.bitCount) + " bits per pixel are not supported");
      break;
    case BI_RLE8:
    case BI_RLE4:
      if (h.bitCount != (h.compression == BI_RLE8 ? 8 : 4))
        throw EDibError("run-length compression does not fit " + Str(h.bitCount) + " bits per pixel");
      if (h.topDown) throw EDibError("a run-length bitmap cannot be top-down");
      break;
    case BI_BITFIELDS:
      if (h.bitCount != 16 && h.bitCount != 32) throw EDibError("bit fields need 16 or 32 bits per pixel");
      break;
    default:
      throw EDibError("compression " + Str(h.compression) + " is not supported");
  }

  uint32_t afterHeader = h.headerSize;
  if (h.compression == BI_BITFIELDS) {
    if (h.headerSize == 40) {
      if (info.size() < 52) throw EDibError("the bit-field masks are truncated");
      afterHeader = 52;
    }
    for (int i = 0; i < 3; ++i) h.masks[i] = U32(info, 40 + 4 * i);
  } else if (h.bitCount == 16) {
    h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;
  } else if (h.bitCount == 32) {
    h.masks[0] = 0xFF0000, h.masks[1] = 0x00FF00, h.masks[2] = 0x0000FF;
  }

  // The table's extent decides where a packed DIB's pixels start; only the
  // entries the pixel values can reach are read.
  uint64_t stored = h.colorsUsed;
  if (h.bitCount <= 8) {
    const uint32_t full = 1u << h.bitCount;
    if (stored == 0 || h.headerSize == 12) stored = full;
    h.tableEntries = static_cast<uint32_t>(std::min<uint64_t>(stored, full));
  }
  h.tableOffset = afterHeader;
  const uint64_t tableEnd = afterHeader + stored * h.tableEntrySize;
  if (h.tableOffset + static_cast<uint64_t>(h.tableEntries) * h.tableEntrySize > info.size())
    throw EDibError("the colour table is truncated");
  h.packedBitsOffset = static_cast<uint32_t>(std::min<uint64_t>(tableEnd, UINT32_MAX));
  return h;
}

Surface DecodeDib(std::span<const uint8_t> info, std::span<const uint8_t> bits, const DibLimits& limits) {
  const DibHeader h = ParseDibHeader(info, limits);
  Surface out(h.width, h.height);
  const ColorTable table = ReadTable(info, h);
  if (h.compression == BI_RLE8 || h.compression == BI_RLE4) {
    DecodeRle(bits, h, table, out);
    return out;
  }
  const uint64_t stride = RowStride(h);
  // The last row needs only its own pixels, not its padding.
  const uint64_t need = stride * static_cast<uint64_t>(h.height - 1) + (static_cast<uint64_t>(h.width) * h.bitCount + 7) / 8;
  if (bits.size() < need)
    throw EDibError("the pixel data is truncated (" + Str(bits.size()) + " of " + Str(need) + " bytes)");
  if (h.bitCount <= 8)
    DecodeIndexed(bits, h, table, out, stride);
  else
    DecodeDirect(bits, h, out, stride);
  return out;
}

Surface DecodePackedDib(std::span<const uint8_t> dib, const DibLimits& limits) {
  const DibHeader h = ParseDibHeader(dib, limits);
  if (h.packedBitsOffset > dib.size()) throw EDibError("the colour table runs past the end of the data");
  return DecodeDib(dib, dib.subspan(h.packedBitsOffset), limits);
}

Surface DecodeBmpFile(std::span<const uint8_t> file, const DibLimits& limits) {
  if (file.size() < kBitmapFileHeaderSize) throw EDibError("the file is too short for a bitmap file header");
  if (file[0] != 'B' || file[1] != 'M') throw EDibError("the file does not start with \"BM\"");
  const uint32_t offBits = U32(file, 10);
  if (offBits < kBitmapFileHeaderSize || offBits > file.size())
    throw EDibError("the pixel data offset " + Str(offBits) + " lies outside the file");
  const auto dib = file.subspan(kBitmapFileHeaderSize);
  return DecodeDib(dib, file.subspan(offBits), limits);
}

}  // namespace lw::gfx
