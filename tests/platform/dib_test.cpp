/*
 * Builds small bitmaps in memory, decodes them, and compares the pixels or the error text with
 * what the bytes call for. Palette and run-length cases make a round trip: MakeDib joins a header,
 * the colours from Table and the raw bytes, the decoder makes a surface, and Picture turns that
 * back into rows of text. Direct-colour and core-header cases compare pixel values themselves.
 * Error cases spoil a good 8-bit bitmap in a field or two, or build a short one outright, and look
 * for a phrase in the exception. The tests share no changing state, so their order does not
 * matter.
 */
#include "platform/gfx/dib.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/dib_builder.h"

namespace lw::gfx {
namespace {

using lw::testing::Bytes;
using lw::testing::DibSpec;
using lw::testing::MakeDib;

// Palette index i has the colour 0x100000 + i, so an index is recognisable in
// a pixel and black can only mean "never written" or "index past the table".
std::vector<uint32_t> Table(int n) {
  std::vector<uint32_t> t;
  for (int i = 0; i < n; ++i) t.push_back(0x100000u + static_cast<uint32_t>(i));
  return t;
}

// The surface as rows of characters, top row first: a hex digit for a
// table index, '.' for black.
std::vector<std::string> Picture(const Surface& s) {
  std::vector<std::string> rows;
  for (int y = 0; y < s.Height(); ++y) {
    std::string r;
    for (int x = 0; x < s.Width(); ++x) {
      const uint32_t p = s.At(x, y);
      // A colour 0x10000A gives 'a'. Anything that is neither black nor one of the first 16 table
      // colours shows as '?', so a wrong colour stands out in the failure text.
      r += p == 0 ? '.' : (p >= 0x100000u && p < 0x100010u) ? "0123456789abcdef"[p & 15] : '?';
    }
    rows.push_back(r);
  }
  return rows;
}

// A stream is a list of byte pairs, count then value. A count of 0 starts an escape: 0 ends the
// line, 1 ends the bitmap, 2 is followed by a step right and up, and 3 or more is that many
// literal pixels. The first line of the stream is the bottom row, hence the last string in
// expected.
struct RleCase {
  const char* name;
  uint32_t compression;
  int width, height, tableSize;
  Bytes stream;
  std::vector<std::string> expected;  // top row first
};

class RleTest : public ::testing::TestWithParam<RleCase> {};

TEST_P(RleTest, DecodesTheStream) {
  const RleCase& c = GetParam();
  const uint16_t bits = c.compression == BI_RLE8 ? 8 : 4;
  // The table size goes in twice, as the colour count in the header and as the number of colours
  // that follow it.
  const Bytes dib = MakeDib({c.width, c.height, bits, c.compression, static_cast<uint32_t>(c.tableSize)},
                            Table(c.tableSize), c.stream);
  EXPECT_EQ(Picture(DecodePackedDib(dib)), c.expected);
}

// In the delta case, 1 1 paints x 0 of the bottom row and leaves x at 1; the step 2, 1 then leads
// to x 3 one row up, where 1 2 paints the 2. Literal runs of odd length carry a pad byte that must
// be skipped, or the next pair is read out of step. Running past the right edge loses just the
// pixels outside, while going past the top ends decoding. A stream that breaks off is no error:
// what was painted stays and the rest is black.
INSTANTIATE_TEST_SUITE_P(
    Rle8, RleTest,
    ::testing::Values(
        RleCase{"RunsAndEndOfLine", BI_RLE8, 4, 2, 4, {3, 1, 1, 2, 0, 0, 4, 3, 0, 1}, {"3333", "1112"}},
        RleCase{"AbsoluteRunIsPaddedToAWord", BI_RLE8, 4, 2, 8, {0, 3, 1, 2, 3, 0, 0, 0, 2, 4, 0, 1}, {"44..", "123."}},
        RleCase{"DeltaSkipsAndLeavesBlack", BI_RLE8, 4, 2, 4, {1, 1, 0, 2, 2, 1, 1, 2, 0, 1}, {"...2", "1..."}},
        RleCase{"RunPastTheRowIsClipped", BI_RLE8, 4, 2, 4, {6, 1, 0, 0, 1, 2, 0, 1}, {"2...", "1111"}},
        RleCase{"AbsoluteRunPastTheRowIsClipped", BI_RLE8, 4, 1, 4, {0, 5, 1, 2, 3, 1, 2, 0, 0, 1}, {"1231"}},
        RleCase{"LinesPastTheTopStopTheStream", BI_RLE8, 2, 2, 4, {0, 0, 0, 0, 2, 1, 0, 1}, {"..", ".."}},
        RleCase{"DeltaPastTheTopStopsTheStream", BI_RLE8, 2, 2, 4, {1, 1, 0, 2, 0, 200, 2, 2}, {"..", "1."}},
        RleCase{"DeltaPastTheRightEdgeClipsWhatFollows", BI_RLE8, 3, 2, 4, {0, 2, 10, 0, 2, 1, 0, 0, 1, 3, 0, 1},
                {"3..", "..."}},
        RleCase{"IndexPastTheTableIsBlack", BI_RLE8, 3, 1, 4, {1, 2, 2, 9, 0, 1}, {"2.."}},
        RleCase{"StreamWithoutEndOfBitmap", BI_RLE8, 3, 1, 4, {2, 1}, {"11."}},
        RleCase{"TruncatedEscape", BI_RLE8, 3, 1, 4, {1, 1, 0}, {"1.."}},
        RleCase{"TruncatedDelta", BI_RLE8, 3, 1, 4, {1, 1, 0, 2, 1}, {"1.."}},
        RleCase{"TruncatedAbsoluteRun", BI_RLE8, 4, 1, 4, {0, 4, 1, 2}, {"12.."}},
        RleCase{"EmptyStream", BI_RLE8, 2, 1, 4, {}, {".."}}),
    [](const auto& p) { return std::string(p.param.name); });

// Counts are in pixels, two to a byte, high nibble first: 3 0x34 paints 3, 4, 3. Padding of a
// literal run goes by its bytes: 5 pixels take 3 bytes and need a pad, 3 pixels take 2 and need
// none.
INSTANTIATE_TEST_SUITE_P(
    Rle4, RleTest,
    ::testing::Values(
        RleCase{"RunsAlternateNibbles", BI_RLE4, 4, 2, 16, {4, 0x12, 0, 0, 3, 0x34, 0, 1}, {"343.", "1212"}},
        RleCase{"AbsoluteRunIsPaddedToAWord", BI_RLE4, 6, 1, 16, {0, 5, 0x12, 0x34, 0x50, 0, 1, 0x66, 0, 1},
                {"123456"}},
        RleCase{"EvenAbsoluteRunNeedsNoPad", BI_RLE4, 4, 1, 16, {0, 3, 0x12, 0x30, 1, 0x77, 0, 1}, {"1237"}},
        RleCase{"Delta", BI_RLE4, 3, 2, 16, {0, 2, 1, 1, 2, 0xAB, 0, 1}, {".ab", "..."}},
        RleCase{"RunPastTheRowIsClipped", BI_RLE4, 3, 1, 16, {9, 0x12, 0, 1}, {"121"}},
        RleCase{"IndexPastTheTableIsBlack", BI_RLE4, 2, 1, 2, {2, 0x15, 0, 1}, {"1."}},
        RleCase{"TruncatedAbsoluteRun", BI_RLE4, 4, 1, 16, {0, 4, 0x12}, {"12.."}}),
    [](const auto& p) { return std::string(p.param.name); });

// The spec lists width, height, bits, compression, colour count and header size; those left out
// take the builder's defaults.
struct PlainCase {
  const char* name;
  DibSpec spec;
  int tableSize;
  Bytes pixels;
  std::vector<std::string> expected;
};

class PlainTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainTest, DecodesRowsWithTheirPadding) {
  const PlainCase& c = GetParam();
  EXPECT_EQ(Picture(DecodePackedDib(MakeDib(c.spec, Table(c.tableSize), c.pixels))), c.expected);
}

// Rows are padded to 4 bytes. Ten one-bit pixels take two bytes, high bit first: 0xC0 0x40 reads
// 1100000001 and, coming first, is the bottom row. A height of -2 turns this round, so the first
// bytes are the top row. In the V5 case a colour count of 0 stands for the full 256.
INSTANTIATE_TEST_SUITE_P(
    Indexed, PlainTest,
    ::testing::Values(
        PlainCase{"OneBitBottomUp", {10, 2, 1}, 2, {0xC0, 0x40, 0, 0, 0xAA, 0x80, 0, 0}, {"1010101010", "1100000001"}},
        PlainCase{"FourBit", {3, 1, 4}, 16, {0x1F, 0x20, 0, 0}, {"1f2"}},
        PlainCase{"EightBitTopDown", {3, -2, 8, 0, 4}, 4, {1, 2, 3, 0, 3, 2, 1, 0}, {"123", "321"}},
        PlainCase{"EightBitIndexPastTheTable", {2, 1, 8, 0, 3}, 3, {2, 3, 0, 0}, {"2."}},
        PlainCase{"V5Header", {2, 1, 8, 0, 0, 124}, 256, {7, 8, 0, 0}, {"78"}}),
    [](const auto& p) { return std::string(p.param.name); });

// Little-endian 0x1F 0x7C is 0x7C1F: red 31, green 0, blue 31, widened to FF00FF. The 16-bit cases
// give 2 bytes where a padded row takes 4, so a last row without its padding has to be accepted.
TEST(DibTest, DirectColourFormats) {
  struct Case {
    const char* name;
    uint16_t bits;
    uint32_t compression;
    std::vector<uint32_t> masks;
    Bytes pixels;
    uint32_t expected;
  } cases[] = {
      {"24 bits", 24, BI_RGB, {}, {0x33, 0x22, 0x11, 0}, 0x112233},
      {"32 bits", 32, BI_RGB, {}, {0x33, 0x22, 0x11, 0xFF}, 0x112233},
      {"16 bits are 5-5-5", 16, BI_RGB, {}, {0x1F, 0x7C}, 0xFF00FF},
      {"5-6-5 fields", 16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, {0xE0, 0x07}, 0x00FF00},
      {"32-bit fields", 32, BI_BITFIELDS, {0xFF, 0xFF00, 0xFF0000}, {0x11, 0x22, 0x33, 0}, 0x112233},
      {"a zero mask gives 0", 32, BI_BITFIELDS, {0, 0xFF00, 0xFF0000}, {0x11, 0x22, 0x33, 0}, 0x002233},
  };
  for (const auto& c : cases) {
    Bytes dib = MakeDib({1, 1, c.bits, c.compression}, {}, {});
    // The masks lie between the 40-byte header and the pixels, in the order red, green, blue, so
    // they must be appended before the pixels.
    for (uint32_t m : c.masks) lw::testing::Put32(dib, m);
    dib.insert(dib.end(), c.pixels.begin(), c.pixels.end());
    const Surface s = DecodePackedDib(dib);
    EXPECT_EQ(s.At(0, 0), c.expected) << c.name;
  }
}

TEST(DibTest, CoreHeaderUsesThreeByteColours) {
  Bytes dib;
  lw::testing::Put32(dib, 12);
  lw::testing::Put16(dib, 2);
  lw::testing::Put16(dib, 1);
  lw::testing::Put16(dib, 1);
  lw::testing::Put16(dib, 1);
  // Two colours of three bytes, blue first, without the fourth byte of the newer headers. Then
  // comes the row: 0x40 is binary 01000000, so pixel 0 takes colour 0 and pixel 1 takes colour 1.
  dib.insert(dib.end(), {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x40, 0, 0, 0});
  const Surface s = DecodePackedDib(dib);
  EXPECT_EQ(s.At(0, 0), 0x030201u);
  EXPECT_EQ(s.At(1, 0), 0x060504u);
}

TEST(DibTest, FileHeaderGivesThePixelOffset) {
  // A gap between the colour table and the pixels, as some writers leave.
  Bytes dib = MakeDib({2, 1, 8, 0, 2}, Table(2), {0xEE, 0xEE, 1, 0, 0, 0});
  // The offset counts from the start of the DIB: header 40, two colours 8, gap 2. A decoder that
  // ignored it would take 0xEE as an index, past the table, and show black.
  const Bytes file = lw::testing::MakeBmpFile(dib, 40 + 8 + 2);
  EXPECT_EQ(Picture(DecodeBmpFile(file)), std::vector<std::string>{"10"});
}

struct BadCase {
  const char* name;
  std::function<Bytes()> make;
  const char* says;  // a piece of the message
};

// The whole is 40 bytes of header, 1024 of colours and 8 of pixels. The error cases rely on this
// layout for the offsets they overwrite and the lengths they cut to.
Bytes Good8() { return MakeDib({4, 2, 8}, Table(256), Bytes(8, 1)); }
// The bytes come in by value, so these helpers can be nested and each changes a copy of its own.
Bytes With32(Bytes b, std::size_t at, uint32_t v) {
  lw::testing::Poke32(b, at, v);
  return b;
}
Bytes With16(Bytes b, std::size_t at, uint16_t v) {
  lw::testing::Poke16(b, at, v);
  return b;
}
Bytes Cut(Bytes b, std::size_t n) {
  b.resize(n);
  return b;
}

TEST(DibTest, UndecodableInputRaisesAClearError) {
  // Several values sit at arithmetic edges. Height 0x80000000 has no positive counterpart in 32
  // bits; 60000 by 60000 has sides that fit 16 bits but an area of 3.6 billion; 70000 by 1 is
  // small in area but too wide. A colour count of 0x40000000 times 4 bytes wraps to 0 in 32 bits,
  // which would make the table seem to fit.
  const BadCase cases[] = {
      {"shorter than any header", [] { return Bytes(8, 0); }, "header is truncated"},
      {"unknown header size", [] { return With32(Good8(), 0, 20); }, "unknown header size 20"},
      {"header cut short", [] { return Cut(Good8(), 30); }, "header is truncated"},
      {"zero width", [] { return With32(Good8(), 4, 0); }, "empty"},
      {"negative width", [] { return With32(Good8(), 4, static_cast<uint32_t>(-4)); }, "empty or negative"},
      {"zero height", [] { return With32(Good8(), 8, 0); }, "empty"},
      {"most negative height", [] { return With32(Good8(), 8, 0x80000000u); }, "too large"},
      {"absurd size", [] { return With32(With32(Good8(), 4, 60000), 8, 60000); }, "too large"},
      {"wide beyond 16 bits", [] { return With32(With32(Good8(), 4, 70000), 8, 1); }, "too large"},
      {"three bits per pixel", [] { return With16(Good8(), 14, 3); }, "3 bits per pixel"},
      {"RLE8 at four bits", [] { return With16(With32(Good8(), 16, BI_RLE8), 14, 4); }, "run-length"},
      {"top-down RLE", [] { return With32(With32(Good8(), 16, BI_RLE8), 8, static_cast<uint32_t>(-2)); }, "top-down"},
      {"unknown compression", [] { return With32(Good8(), 16, 9); }, "compression 9"},
      {"bit fields at 24 bits", [] { return MakeDib({1, 1, 24, BI_BITFIELDS}, {}, Bytes(16, 0)); }, "bit fields"},
      {"bit-field masks cut short", [] { return MakeDib({1, 1, 32, BI_BITFIELDS}, {}, Bytes(4, 0)); }, "masks"},
      {"colour table cut short", [] { return Cut(Good8(), 40 + 100); }, "colour table"},
      {"colour count beyond the data", [] { return With32(Good8(), 32, 0x40000000u); }, "colour table"},
      {"pixels cut short", [] { return Cut(Good8(), 40 + 1024 + 5); }, "pixel data is truncated"},
  };
  for (const BadCase& c : cases) {
    try {
      DecodePackedDib(c.make());
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EDibError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
      // rfind from position 0 can match only at the start, so this demands the common prefix of
      // the message.
      EXPECT_EQ(std::string(e.what()).rfind("Cannot decode bitmap: ", 0), 0u) << e.what();
    }
  }
}

TEST(DibTest, TheLimitBoundsThePicture) {
  // The stream is nothing but an end of bitmap, so a few bytes ask for 4096 pixels; the limit has
  // to go by the size in the header, not by the data.
  const Bytes dib = MakeDib({64, 64, 8, BI_RLE8, 2}, Table(2), {0, 1});
  // The bound is inclusive: 4032 refuses the 4096 pixels, and exactly 4096 lets them through.
  EXPECT_THROW(DecodePackedDib(dib, DibLimits{64 * 63}), EDibError);
  EXPECT_EQ(DecodePackedDib(dib, DibLimits{64 * 64}).Width(), 64);
}

TEST(DibTest, BadFileHeaders) {
  const Bytes file = lw::testing::MakeBmpFile(Good8(), 40 + 1024);
  Bytes wrongMagic = file;
  wrongMagic[0] = 'X';
  EXPECT_THROW(DecodeBmpFile(wrongMagic), EDibError);
  // Byte 10 of the file header holds the pixel offset. 100000 points past the end of the file and
  // 3 points into the 14-byte file header itself; both must be refused.
  EXPECT_THROW(DecodeBmpFile(With32(file, 10, 100000)), EDibError);
  EXPECT_THROW(DecodeBmpFile(With32(file, 10, 3)), EDibError);
  EXPECT_THROW(DecodeBmpFile(Cut(file, 10)), EDibError);
  // The untouched file decodes, which ties each refusal above to its one change.
  EXPECT_EQ(DecodeBmpFile(file).Width(), 4);
}

}  // namespace
}  // namespace lw::gfx
