// Every bitmap the build wrote: header fields, size and frames, the key
// colour, the colour count, a pixel-exact decode and a byte-identical redraw.
#include "bmp_file.h"
#include "catalog.h"
#include "render.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr QRgb kMagenta = 0xFFFF00FF;

struct Expected {
  const char* name;
  int width;
  int frameHeight;
  int frames;  // 1: drawn whole
  bool sprite;
};

// Sizes the scene relies on: the fixed ones, and for the rest the frame
// heights it draws with and the frames it reaches (widths are ours).
const Expected kResources[] = {
    {"BAG", 33, 55, 1, true},       {"BALL", 25, 26, 5, true},      {"BONE", 85, 102, 6, true},
    {"CATCH", 40, 40, 7, true},     {"CHINA", 85, 102, 9, true},    {"DANCE", 85, 102, 2, true},
    {"DIVOT", 60, 60, 2, true},     {"DRIVE", 85, 102, 20, true},   {"DROPBAG", 85, 102, 6, true},
    {"FISH", 185, 102, 15, true},   {"FLAG", 60, 100, 1, true},     {"GATOR", 140, 75, 5, true},
    {"GOPHER", 50, 50, 7, true},    {"HSIGHT", 85, 102, 6, true},   {"HWALK", 85, 102, 32, true},
    {"MINER", 85, 102, 6, true},    {"NESSIE", 150, 102, 4, true},  {"OIL", 85, 170, 3, true},
    {"PIPES", 85, 102, 2, true},    {"PSCOPE", 50, 50, 6, true},    {"PUTT", 85, 102, 26, true},
    {"SAND", 165, 115, 18, true},   {"SBALL", 70, 70, 6, true},     {"SHATTER", 210, 170, 1, true},
    {"STOMP", 85, 102, 5, true},    {"STUFF", 85, 102, 17, true},   {"TAKE", 85, 102, 100, true},
    {"COURSE", 640, 480, 1, false}, {"TITLE", 640, 480, 1, false},  {"LOGO", 160, 100, 1, false},
};

void PrintTo(const Expected& e, std::ostream* os) { *os << e.name; }

std::vector<Expected> Sprites() {
  std::vector<Expected> out;
  for (const Expected& e : kResources)
    if (e.sprite) out.push_back(e);
  return out;
}

TEST(ArtResources, EveryBitmapNameHasAPictureAndNoneIsExtra) {
  std::set<std::string> names, expected, drawn;
  for (const auto& n : BitmapNames()) names.insert(n);
  for (const Expected& e : kResources) expected.insert(e.name);
  for (const auto& s : artgen::Catalog()) drawn.insert(s.name);
  EXPECT_EQ(names, expected);
  EXPECT_EQ(names, drawn);
}

class ArtResource : public testing::TestWithParam<Expected> {
 protected:
  void SetUp() override {
    bytes_ = ReadBytes(ResDir() + "/" + GetParam().name + ".bmp");
    ASSERT_FALSE(bytes_.empty()) << "missing " << GetParam().name << ".bmp";
  }
  std::vector<uint8_t> bytes_;
};

TEST_P(ArtResource, HeadersSayEightBitRle8With256Colours) {
  const Expected& e = GetParam();
  BmpHeaders h;
  ASSERT_TRUE(ParseHeaders(bytes_, h));
  EXPECT_EQ(h.fileSize, bytes_.size());
  EXPECT_EQ(h.infoSize, 40u);
  EXPECT_EQ(h.offBits, 14u + 40u + 1024u);
  EXPECT_EQ(h.sizeImage, bytes_.size() - h.offBits);
  EXPECT_EQ(h.planes, 1);
  EXPECT_EQ(h.bitCount, 8);
  EXPECT_EQ(h.compression, 1u);
  EXPECT_EQ(h.clrUsed, 256u);
  EXPECT_EQ(h.width, e.width);
  EXPECT_EQ(h.height, e.frameHeight * e.frames);
}

class SpriteSheet : public ArtResource {};

TEST_P(SpriteSheet, KeyAtTopLeftAndEveryFrameShowsSomething) {
  const Expected& e = GetParam();
  const QImage img = DecodeWithQt(bytes_);
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.pixel(0, 0), kMagenta);
  for (int f = 0; f < e.frames; ++f) {
    const int top = img.height() - (f + 1) * e.frameHeight;  // frame 0 is the bottom band
    int visible = 0;
    for (int y = top; y < top + e.frameHeight; ++y)
      for (int x = 0; x < img.width(); ++x) visible += img.pixel(x, y) != kMagenta;
    EXPECT_GE(visible, 20) << e.name << " frame " << f << " is (nearly) empty";
  }
}

TEST_P(ArtResource, AtMost256ColoursAndMagentaOnlyInSprites) {
  const Expected& e = GetParam();
  const QImage img = DecodeWithQt(bytes_);
  std::set<QRgb> colours;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) colours.insert(img.pixel(x, y));
  EXPECT_LE(colours.size(), 256u);
  if (!e.sprite) {
    EXPECT_EQ(colours.count(kMagenta), 0u) << "the key colour shows in a plain picture";
  }
}

// The RLE8 round trip: the program's own decoder (and Qt's) read back
// exactly the picture that was drawn.
TEST_P(ArtResource, DecodesToExactlyWhatWasDrawn) {
  const artgen::PictureInfo* info = artgen::FindPicture(GetParam().name);
  ASSERT_NE(info, nullptr);
  const QImage drawn = artgen::RenderPicture(*info);
  for (const QImage& decoded : {DecodeWithOurs(bytes_), DecodeWithQt(bytes_)}) {
    ASSERT_EQ(decoded.size(), drawn.size());
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        ASSERT_EQ(decoded.pixel(x, y) | 0xFF000000, drawn.pixel(x, y) | 0xFF000000) << "at " << x << "," << y;
  }
}

// Smoothing anywhere (a blended edge, a turned picture drawn with
// filtering) leaves colours outside the palette, which the writer would have
// to approximate: at a sprite's edge that is a fringe half-way to the key.
TEST_P(ArtResource, DrawnOnlyInPaletteColours) {
  const artgen::PictureInfo* info = artgen::FindPicture(GetParam().name);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(artgen::Stats(*info).approximated, 0);
}

TEST_P(ArtResource, RedrawIsByteIdenticalToTheBuild) {
  const artgen::PictureInfo* info = artgen::FindPicture(GetParam().name);
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(artgen::RenderBmp(*info) == bytes_) << "another run drew different bytes";
}

INSTANTIATE_TEST_SUITE_P(All, ArtResource, testing::ValuesIn(kResources),
                         [](const auto& p) { return std::string(p.param.name); });
INSTANTIATE_TEST_SUITE_P(All, SpriteSheet, testing::ValuesIn(Sprites()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
