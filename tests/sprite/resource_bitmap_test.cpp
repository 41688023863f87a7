/*
 * Checks how DIB resources become bitmaps and palettes: the colour count read from a header, where
 * the pixels start, which colours a palette takes, and how a load ends. MakeDib builds the images,
 * the fixture registers them in a module of its own, and LoadResourceBitmap or
 * CreateResourcePalette reads them back. A display or call trace that a test installs stays in
 * force until it is replaced or the fixture's destructor clears it. Checks that the module's
 * counts and the open device contexts are back at zero follow both successful and failed loads.
 */
#include "sprite/resource_bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "../support/dib_builder.h"
#include "platform/gfx/display.h"
#include "platform/gfx/trace.h"

namespace lw {
namespace {

using gfx::PaletteEntry;
using lw::testing::Bytes;
using lw::testing::DibSpec;
using lw::testing::MakeDib;

// A display with a 256-entry system palette whose entry i is (i, 255 - i, 7, flags 1).
class PaletteDisplay : public gfx::Display {
public:
  int SizePalette() const override { return 256; }
  PaletteEntry SystemPaletteEntry(int i) const override {
    // The flags of 1 tell these entries from a resource's own colours, which the tests expect with
    // flags 0.
    return {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7, 1};
  }
  gfx::WindowHandle FocusWindow() const override { return focus; }
  gfx::WindowHandle focus = nullptr;
};

std::vector<uint32_t> Table(int n) {
  std::vector<uint32_t> t;
  // Entry 19 is 0x010203 * 20 = 0x14283C. The mask drops what runs past 24 bits, so entry 255 is
  // 0x020300 and not 0x01020300.
  for (int i = 0; i < n; ++i) t.push_back(0x010203u * static_cast<uint32_t>(i + 1) & 0xFFFFFFu);
  return t;
}

// Registers DIBs in a module of the test's own and resets the display after.
class ResourceTest : public ::testing::Test {
protected:
  ~ResourceTest() override {
    // The displays are locals of the test bodies and the trace is a member here, so both pointers
    // must be dropped before a later test could use them.
    gfx::SetDisplay(nullptr);
    gfx::SetCallTrace(nullptr);
  }
  const Bytes& Add(const std::string& name, Bytes dib) {
    // The bytes go into the list first, so the module is given the stored copy and not the
    // parameter, which ends with this call.
    store_.push_back(std::move(dib));
    module.Add(name, gfx::RT_BITMAP, store_.back());
    return store_.back();
  }
  void ExpectAllReleased() {
    EXPECT_EQ(module.loaded, 0);
    EXPECT_EQ(module.locked, 0);
    EXPECT_EQ(gfx::OpenDeviceContexts(), 0);
  }
  gfx::ResourceModule module;
  std::vector<std::string> trace;

private:
  std::list<Bytes> store_;  // stable addresses for the spans the module keeps
};

TEST(ResourceColorCountTest, CountsFollowClrUsedThenTheBitCount) {
  struct Case {
    uint16_t bits;
    uint32_t clrUsed;
    int16_t expected;
  } cases[] = {{8, 256, 256}, {8, 0, 256},   {8, 20, 20}, {4, 0, 16},       {4, 12, 12},     {1, 0, 2},
               {24, 0, 0},    {16, 0, 0},    {32, 0, 0},  {24, 256, 256},   {8, 0x10005, 5}, {8, 0x10000, 0},
               {8, 40000, static_cast<int16_t>(40000 - 65536)}};
  // The count is the low 16 bits of biClrUsed read as signed: 0x10005 gives 5 and 40000 gives
  // -25536. The bit count decides when the whole 32-bit field is zero, so 0x10000 gives 0 and not
  // 256.
  for (const Case& c : cases) {
    const Bytes dib = MakeDib({1, 1, c.bits, 0, c.clrUsed}, {}, {});
    EXPECT_EQ(ResourceColorCount(dib), c.expected) << c.bits << " bits, biClrUsed " << c.clrUsed;
  }
  // One byte less than the 40-byte header.
  EXPECT_THROW(ResourceColorCount(Bytes(39, 0)), gfx::EDibError);
}

TEST_F(ResourceTest, PixelDataFollowsTheColourTable) {
  // Each resource's first pixel is its table's last entry, or (24 bits) red.
  struct Case {
    const char* name;
    DibSpec spec;
    int tableSize;
    // In MONO, 0x80 sets the leftmost pixel to index 1. In RLE, 2, 19 is a run of two pixels of
    // index 19 and 0, 1 ends the bitmap.
    Bytes pixels;
    uint32_t expected;
    std::size_t paletteSize;  // 0: no palette
  } cases[] = {
      {"PAL256", {1, 1, 8, 0, 256}, 256, {255, 0, 0, 0}, 0x010203u * 256 & 0xFFFFFF, 256},
      {"PAL0", {1, 1, 8, 0, 0}, 256, {255, 0, 0, 0}, 0x010203u * 256 & 0xFFFFFF, 256},
      {"PAL20", {1, 1, 8, 0, 20}, 20, {19, 0, 0, 0}, 0x010203u * 20, 20},
      {"MONO", {1, 1, 1, 0, 0}, 2, {0x80, 0, 0, 0}, 0x010203u * 2, 0},
      {"TRUE", {1, 1, 24, 0, 0}, 0, {0, 0, 0xFF, 0}, 0xFF0000, 0},
      {"RLE", {2, 1, 8, 1, 20}, 20, {2, 19, 0, 1}, 0x010203u * 20, 20},
  };
  for (const auto& c : cases) {
    Add(c.name, MakeDib(c.spec, Table(c.tableSize), c.pixels));
    const auto bmp = LoadResourceBitmap(c.name, module);
    // PAL0 has biClrUsed 0 but carries 256 entries, so its pixels start at 40 + 256 * 4 = 1064. An
    // offset taken from the field alone would read table bytes as pixels.
    EXPECT_EQ(bmp->Pixels().At(0, 0), c.expected) << c.name;
    EXPECT_EQ(bmp->GetPalette() ? bmp->GetPalette()->Entries().size() : 0u, c.paletteSize) << c.name;
  }
  ExpectAllReleased();
}

TEST_F(ResourceTest, PaletteTakesTheResourceColoursInRedGreenBlueOrder) {
  Add("PAL", MakeDib({1, 1, 8, 0, 256}, Table(256), {0, 0, 0, 0}));
  const auto bmp = LoadResourceBitmap("pal", module);  // names match in any case
  ASSERT_NE(bmp->GetPalette(), nullptr);
  const auto& e = bmp->GetPalette()->Entries();
  ASSERT_EQ(e.size(), 256u);
  EXPECT_EQ(e[0], (PaletteEntry{0x01, 0x02, 0x03, 0}));
  EXPECT_EQ(e[9], (PaletteEntry{0x0A, 0x14, 0x1E, 0}));
}

TEST_F(ResourceTest, SixteenColoursComeFromTheSystemPaletteWhenThereIsOne) {
  const Bytes& sixteen = Add("FOUR", MakeDib({1, 1, 4, 0, 0}, Table(16), {0, 0, 0, 0}));
  const Bytes& twelve = Add("TWELVE", MakeDib({1, 1, 4, 0, 12}, Table(12), {0, 0, 0, 0}));

  PaletteDisplay display;
  gfx::SetDisplay(&display);
  auto system = CreateResourcePalette(sixteen);
  ASSERT_NE(system, nullptr);
  ASSERT_EQ(system->Entries().size(), 16u);
  for (int i = 0; i < 16; ++i) {
    const int from = i < 8 ? i : 240 + i;  // entries 0..7 and 248..255
    EXPECT_EQ(system->Entries()[i], display.SystemPaletteEntry(from)) << i;
  }
  // The display is still set, so it is the count of 12 that makes the resource's own colours win
  // here.
  auto own12 = CreateResourcePalette(twelve);
  ASSERT_EQ(own12->Entries().size(), 12u);
  EXPECT_EQ(own12->Entries()[11], (PaletteEntry{0x0C, 0x18, 0x24, 0}));

  gfx::SetDisplay(nullptr);  // no system palette
  auto own16 = CreateResourcePalette(sixteen);
  ASSERT_EQ(own16->Entries().size(), 16u);
  EXPECT_EQ(own16->Entries()[15], (PaletteEntry{0x10, 0x20, 0x30, 0}));
  EXPECT_EQ(gfx::OpenDeviceContexts(), 0);
}

TEST_F(ResourceTest, MonochromeAndTrueColourGetNoPalette) {
  Add("MONO", MakeDib({1, 1, 1, 0, 0}, Table(2), {0, 0, 0, 0}));
  Add("TRUE", MakeDib({1, 1, 24, 0, 0}, {}, {0, 0, 0, 0}));
  Add("NEG", MakeDib({1, 1, 24, 0, 40000}, {}, {0, 0, 0, 0}));
  for (const char* name : {"MONO", "TRUE"}) EXPECT_EQ(LoadResourceBitmap(name, module)->GetPalette(), nullptr);
  // A colour count that reads as negative would put the pixels before the header.
  EXPECT_THROW(LoadResourceBitmap("NEG", module), gfx::EDibError);
  ExpectAllReleased();
}

TEST_F(ResourceTest, ContextsLocksAndResourceAreReleasedInOrder) {
  Add("GOOD", MakeDib({1, 1, 8, 0, 4}, Table(4), {1, 0, 0, 0}));
  Add("BAD", MakeDib({1, 1, 8, 9, 4}, Table(4), {1, 0, 0, 0}));  // an unknown compression
  Add("SHORT", Bytes(20, 0));
  gfx::SetCallTrace(&trace);
  LoadResourceBitmap("GOOD", module);
  // Two contexts are open at once: one closes before CreatePalette, the other stays open through
  // the conversion. The palette is selected back before that context is released, and the resource
  // is unlocked before it is freed.
  const std::vector<std::string> good{
      "FindResource",          "LoadResource",   "LockResource",     "GetDC(screen)",
      "GetDC(screen)",         "ReleaseDC(screen)", "CreatePalette",  "SelectPalette(foreground)",
      "RealizePalette",        "CreateDIBitmap", "SelectPalette(background)", "ReleaseDC(screen)",
      "GlobalUnlock",          "FreeResource"};
  EXPECT_EQ(trace, good);

  for (const char* name : {"BAD", "SHORT"}) {
    trace.clear();
    EXPECT_THROW(LoadResourceBitmap(name, module), gfx::EDibError) << name;
    // Keeps trace.end() - 2 within the vector and shows that something ran before the clean-up.
    ASSERT_GE(trace.size(), 3u);
    const std::vector<std::string> tail(trace.end() - 2, trace.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"GlobalUnlock", "FreeResource"})) << name;
    ExpectAllReleased();
  }
}

TEST_F(ResourceTest, TheFocusWindowsContextIsUsedForTheConversion) {
  Add("GOOD", MakeDib({1, 1, 24, 0, 0}, {}, {0, 0, 0, 0}));
  PaletteDisplay display;
  gfx::SetDisplay(&display);
  gfx::SetCallTrace(&trace);
  // The display's own address serves as a handle that is not null.
  display.focus = &display;
  LoadResourceBitmap("GOOD", module);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "GetDC(window)"), trace.end());
  EXPECT_NE(std::find(trace.begin(), trace.end(), "ReleaseDC(window)"), trace.end());
  // Without this the first load's GetDC(window) would still be found below.
  trace.clear();
  display.focus = nullptr;
  LoadResourceBitmap("GOOD", module);
  EXPECT_EQ(std::find(trace.begin(), trace.end(), "GetDC(window)"), trace.end());
  ExpectAllReleased();
}

TEST_F(ResourceTest, AMissingNameRaisesANamedError) {
  Add("BALL", MakeDib({1, 1, 24, 0, 0}, {}, {0, 0, 0, 0}));
  try {
    LoadResourceBitmap("NOSUCH", module);
    FAIL() << "no error";
  } catch (const EResNotFound& e) {
    EXPECT_STREQ(e.what(), "The bitmap resource \"NOSUCH\" was not found.");
  }
  EXPECT_THROW(LoadResourceBitmap("", module), EResNotFound);
  // Only the first 80 characters of a name are looked up.
  Add(std::string(80, 'N'), MakeDib({1, 1, 24, 0, 0}, {}, {0, 0, 0, 0}));
  // The 83 characters are cut to 80, which drops XYZ and matches the name just added.
  EXPECT_NO_THROW(LoadResourceBitmap(std::string(80, 'N') + "XYZ", module));
  ExpectAllReleased();
}

}  // namespace
}  // namespace lw
