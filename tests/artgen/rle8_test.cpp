// The RLE8 writer against an independent decoder, on rows built to hit every
// branch of the encoder: long runs, literal stretches of odd and even length,
// stray single bytes, and runs longer than one count byte can hold.
#include "bmp_file.h"
#include "bmp_rle8.h"
#include "palette.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

struct RowCase {
  const char* name;
  int width;
  int height;
  std::vector<uint8_t> (*make)(int w, int h);
};

std::vector<uint8_t> Flat(int w, int h) { return std::vector<uint8_t>(static_cast<size_t>(w) * h, 7); }
std::vector<uint8_t> Ramp(int w, int h) {
  std::vector<uint8_t> v(static_cast<size_t>(w) * h);
  std::iota(v.begin(), v.end(), uint8_t{0});
  return v;
}
std::vector<uint8_t> Mixed(int w, int h) {
  // runs of 1..6 of changing colours, so literals and runs interleave
  std::vector<uint8_t> v;
  uint8_t c = 1;
  for (int i = 0; static_cast<int>(v.size()) < w * h; ++i) {
    for (int k = 0; k <= i % 6 && static_cast<int>(v.size()) < w * h; ++k) v.push_back(c);
    c = static_cast<uint8_t>(c * 7 + 3);
  }
  return v;
}
std::vector<uint8_t> Pairs(int w, int h) {
  std::vector<uint8_t> v(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint8_t>((i / 2) % 5 + 10);
  return v;
}

const RowCase kCases[] = {
    {"one_pixel", 1, 1, Flat},         {"flat_run_over_255", 600, 3, Flat},
    {"literal_odd", 7, 2, Ramp},       {"literal_even", 8, 2, Ramp},
    {"literal_over_255", 300, 2, Ramp}, {"two_stray_bytes", 2, 4, Ramp},
    {"mixed_runs", 97, 13, Mixed},     {"pairs", 33, 5, Pairs},
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class Rle8RoundTrip : public testing::TestWithParam<RowCase> {};

// Both our own DIB decoder and Qt's must read back every index.
TEST_P(Rle8RoundTrip, DecodesToTheSameIndices) {
  const RowCase& c = GetParam();
  const std::vector<uint8_t> idx = c.make(c.width, c.height);
  std::array<QRgb, 256> pal{};
  for (int i = 0; i < 256; ++i) pal[i] = qRgb(i, 255 - i, (i * 37) & 0xFF);
  const std::vector<uint8_t> bmp = artgen::MakeBmp8(idx, c.width, c.height, pal);
  for (const QImage& img : {DecodeWithOurs(bmp), DecodeWithQt(bmp)}) {
    ASSERT_EQ(img.width(), c.width);
    ASSERT_EQ(img.height(), c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        ASSERT_EQ(img.pixel(x, y) | 0xFF000000, pal[idx[static_cast<size_t>(y) * c.width + x]] | 0xFF000000)
            << "at " << x << "," << y;
  }
}

TEST_P(Rle8RoundTrip, EveryRowEndsAndTheBitmapEndsOnce) {
  const RowCase& c = GetParam();
  const std::vector<uint8_t> data = artgen::EncodeRle8(c.make(c.width, c.height), c.width, c.height);
  // Walk the stream as a decoder would, counting pixels per row.
  size_t i = 0;
  int rows = 0, x = 0;
  bool ended = false;
  while (i + 1 < data.size() && !ended) {
    const uint8_t n = data[i], v = data[i + 1];
    i += 2;
    if (n > 0) {
      x += n;
    } else if (v == 0 || v == 1) {
      EXPECT_EQ(x, c.width) << "row " << rows;
      ++rows;
      x = 0;
      ended = v == 1;
    } else {
      ASSERT_GE(v, 3) << "absolute runs are 3 bytes or more";
      x += v;
      i += v + (v & 1);
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(i, data.size()) << "nothing after the end of the bitmap";
  EXPECT_EQ(rows, c.height);
}

INSTANTIATE_TEST_SUITE_P(Rows, Rle8RoundTrip, testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
