// Device-independent bitmaps: the header fields, and the decoder that turns a
// DIB into a colour surface (the stand-in for CreateDIBitmap).
//
// Headers: the 12-byte core header, BITMAPINFOHEADER and its 52/56-byte
// extensions, V4 (108) and V5 (124). Pixels: 1, 2, 4, 8, 16, 24 and 32 bits,
// with BI_BITFIELDS masks for 16 and 32, and RLE8/RLE4. Rows may be top-down
// (a negative height) only when uncompressed. The decoder never reads outside
// its input, never allocates more than its limit, and raises EDibError on
// anything it cannot decode. Pixels a valid stream leaves undefined (a delta
// skip, a row cut short, a colour index past the table) are black.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/errors.h"
#include "platform/gfx/surface.h"

namespace lw::gfx {

class EDibError : public Exception {
public:
  explicit EDibError(const std::string& why) : Exception("Cannot decode bitmap: " + why) {}
};

enum : uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3 };
constexpr uint32_t kBitmapFileHeaderSize = 14;
constexpr uint32_t kBitmapInfoHeaderSize = 40;

struct DibLimits {
  // Far above any picture the program carries (the course is 640 x 480).
  uint64_t maxPixels = uint64_t{1} << 24;
};

// The header fields, normalised over the header kinds.
struct DibHeader {
  uint32_t headerSize = 0;
  int32_t width = 0;
  int32_t height = 0;  // always positive here; see topDown
  bool topDown = false;
  uint16_t bitCount = 0;
  uint32_t compression = BI_RGB;
  uint32_t colorsUsed = 0;
  uint32_t masks[3] = {0, 0, 0};  // red, green, blue
  uint32_t tableOffset = 0;       // where the colour table starts
  uint32_t tableEntries = 0;      // entries the pixel values can use (read from the table)
  uint32_t tableEntrySize = 4;    // 3 for the core header
  uint32_t packedBitsOffset = 0;  // where the pixels follow in a packed DIB
};

// Parses and checks the header, masks and colour-table extent of a DIB.
DibHeader ParseDibHeader(std::span<const uint8_t> info, const DibLimits& limits = {});

// Decodes a DIB whose header and colour table are `info` and pixels `bits`.
Surface DecodeDib(std::span<const uint8_t> info, std::span<const uint8_t> bits, const DibLimits& limits = {});
// Decodes a packed DIB: header, colour table and pixels in one block.
Surface DecodePackedDib(std::span<const uint8_t> dib, const DibLimits& limits = {});
// Decodes a whole .bmp file: the 14-byte file header, then the DIB.
Surface DecodeBmpFile(std::span<const uint8_t> file, const DibLimits& limits = {});

}  // namespace lw::gfx
