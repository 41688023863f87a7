/*
 * Checks sprites made from small generated sheets: how the transparent colour is chosen, how the
 * picture and mask follow from it, and what drawing leaves on a destination. Pixels of a numbered
 * sheet encode their own position, so a drawn pixel tells which row and column it came from, while
 * a plain green destination shows where nothing was drawn. Creating a sprite takes over the sheet,
 * turns pixels of the key colour black and marks them white in the mask; Draw and DrawFrame then
 * let the destination show there.
 */
#include "sprite/sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../support/dib_builder.h"
#include "platform/gfx/resource.h"

namespace lw {
namespace {

using gfx::Bitmap;
// Pixels are 0x00RRGGBB. Magenta, black and white read the same with red and blue swapped, so they
// can be compared with a colour reference directly.
constexpr uint32_t kMagenta = 0xFF00FF, kBlack = 0, kWhite = 0xFFFFFF, kGrass = 0x20A020;

std::unique_ptr<Bitmap> Sheet(int w, int h, const std::function<uint32_t(int, int)>& pixel) {
  auto b = std::make_unique<Bitmap>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->Pixels().Set(x, y, pixel(x, y));
  return b;
}

// A sheet whose pixel (x, y) is 0x0100 * y + x + 1 (never black, never the key)
// with a magenta border column at x = 0.
std::unique_ptr<Bitmap> Numbered(int w, int h) {
  // The row sits in the second byte and the column plus one in the lowest, so (2, 1) is 0x000103.
  // This stays readable while x + 1 fits in a byte, as it does for the widths used here.
  return Sheet(w, h, [](int x, int y) { return x == 0 ? kMagenta : 0x000100u * y + x + 1; });
}

std::unique_ptr<Bitmap> Grass(int w, int h) {
  auto b = std::make_unique<Bitmap>(w, h);
  b->Pixels().Fill(kGrass);
  return b;
}

TEST(SpriteTest, MagentaKeyShowsTheBackgroundThroughTheKey) {
  auto s = TSprite::CreateFromBitmap(Numbered(3, 2));
  // The key is the top-left pixel's colour with 0x02 in the top byte.
  EXPECT_EQ(s->TransparentRGB(), 0x02FF00FFu);
  EXPECT_EQ(s->Image()->Pixels().At(0, 1), kBlack);  // blacked out
  // The picture's canvas keeps the colours of the blacking-out transfer.
  EXPECT_EQ(s->Image()->GetCanvas().Handle().BkColor(), 0x02000000u);
  EXPECT_EQ(s->Image()->GetCanvas().Handle().TextColor(), 0x02FFFFFFu);
  EXPECT_EQ(s->Mask()->Pixels().At(0, 1), gfx::kMonoWhite);
  EXPECT_EQ(s->Mask()->Pixels().At(1, 1), gfx::kMonoBlack);
  auto dest = Grass(5, 3);
  s->Draw(1, 1, dest->GetCanvas());
  EXPECT_EQ(dest->Pixels().At(1, 1), kGrass);
  // The sprite's corner is at (1, 1), so this is sheet pixel (1, 0). The next check is sheet pixel
  // (2, 1), and column 4 lies just past the three-pixel width.
  EXPECT_EQ(dest->Pixels().At(2, 1), 0x000002u);
  EXPECT_EQ(dest->Pixels().At(3, 2), 0x000103u);
  EXPECT_EQ(dest->Pixels().At(4, 2), kGrass);
  EXPECT_EQ(dest->Pixels().At(0, 0), kGrass);
}

TEST(SpriteTest, BlackKeyLeavesThePictureAsItIs) {
  auto sheet = Sheet(2, 2, [](int x, int y) { return x == y ? kBlack : kMagenta; });
  // The copy has to be taken now, because the sheet is moved into the sprite on the next line.
  const gfx::Surface before = sheet->Pixels();
  auto s = TSprite::CreateFromBitmap(std::move(sheet));
  EXPECT_EQ(s->TransparentRGB(), 0x02000000u);
  EXPECT_EQ(s->Image()->Pixels(), before);
  EXPECT_EQ(s->Image()->GetCanvas().Handle().BkColor(), 0x02000000u);  // from making the mask
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x)
      EXPECT_EQ(s->Mask()->Pixels().At(x, y), x == y ? gfx::kMonoWhite : gfx::kMonoBlack) << x << "," << y;
}

TEST(SpriteTest, WhiteKeyTurnsWhiteBlackAndDrawsTheBackgroundThere) {
  auto s = TSprite::CreateFromBitmap(Sheet(2, 1, [](int x, int) { return x == 0 ? kWhite : kMagenta; }));
  EXPECT_EQ(s->Image()->Pixels().At(0, 0), kBlack);
  EXPECT_EQ(s->Mask()->Pixels().At(0, 0), gfx::kMonoWhite);
  // Magenta is an ordinary opaque colour once the top-left pixel names another key.
  EXPECT_EQ(s->Image()->Pixels().At(1, 0), kMagenta);
  auto dest = Grass(2, 1);
  s->Draw(0, 0, dest->GetCanvas());
  EXPECT_EQ(dest->Pixels().At(0, 0), kGrass);
  EXPECT_EQ(dest->Pixels().At(1, 0), kMagenta);
}

TEST(SpriteTest, ExplicitColourKeepsOnlyItsColourBytes) {
  auto s = TSprite::CreateFromBitmapColor(Numbered(3, 1), 0x7F030201u);
  // The top byte 0x7F gives way to 0x02 and the lower three bytes stay.
  EXPECT_EQ(s->TransparentRGB(), 0x02030201u);
  auto key = TSprite::CreateFromBitmapColor(Numbered(3, 1), gfx::Rgb(0, 0, 3));  // pixel 0x000003 is x = 2
  EXPECT_EQ(key->Mask()->Pixels().At(2, 0), gfx::kMonoWhite);
  EXPECT_EQ(key->Mask()->Pixels().At(0, 0), gfx::kMonoBlack);  // magenta is opaque here
  EXPECT_EQ(key->Image()->Pixels().At(2, 0), kBlack);
}

// Frame k of a sheet starts at row Height - (k + 1) * frameHeight.
struct FrameCase {
  const char* sheet;
  int width, height, frameHeight, frame;
  int firstRow;  // -1: nothing is drawn
};

TEST(SpriteTest, FramesCountFromTheBottom) {
  // For a height of 130 and frames of 26, frame 2 starts at 130 - 3 * 26 = 52. Frame 5 would start
  // at -26 and frame -1 at 130, both outside the sheet, so nothing is drawn.
  const FrameCase cases[] = {
      {"BALL", 25, 130, 26, 0, 104}, {"BALL", 25, 130, 26, 4, 0},  {"BALL", 25, 130, 26, 2, 52},
      {"BALL", 25, 130, 26, 5, -1},  {"BALL", 25, 130, 26, -1, -1}, {"DIVOT", 60, 120, 60, 0, 60},
      {"DIVOT", 60, 120, 60, 1, 0},  {"DIVOT", 60, 120, 60, 2, -1}, {"DIVOT", 60, 120, 0, 0, -1},
  };
  for (const FrameCase& c : cases) {
    auto s = TSprite::CreateFromBitmap(Numbered(c.width, c.height));
    // Leaves a margin of two pixels on each side of the frame, where stray drawing would show.
    auto dest = Grass(c.width + 4, c.frameHeight + 4);
    s->DrawFrame(2, 2, static_cast<int16_t>(c.frame), static_cast<int16_t>(c.frameHeight), dest->GetCanvas());
    for (int r = 0; r < c.frameHeight; ++r) {
      // Destination column 3 is sheet column 1, whose pixels end in 2. Frame 0 of BALL begins at
      // row 104, so its first value is 0x6802.
      const uint32_t want = c.firstRow < 0 ? kGrass : 0x000100u * (c.firstRow + r) + 2;
      ASSERT_EQ(dest->Pixels().At(3, 2 + r), want) << c.sheet << " frame " << c.frame << " row " << r;
    }
    // With a frame height of 0 the loop above checks nothing, and these three checks carry the
    // case.
    EXPECT_EQ(dest->Pixels().At(2, 2), kGrass);                        // the key column
    EXPECT_EQ(dest->Pixels().At(3, 1), kGrass);                        // above the frame
    EXPECT_EQ(dest->Pixels().At(3, 2 + c.frameHeight), kGrass);        // below it
  }
}

TEST(SpriteTest, DrawsPartlyOffTheLeftEdge) {
  auto s = TSprite::CreateFromBitmap(Numbered(40, 80));
  auto dest = Grass(20, 40);
  s->DrawFrame(-30, 0, 1, 40, dest->GetCanvas());  // frame 1: rows 0..39
  EXPECT_EQ(dest->Pixels().At(0, 0), 31u);          // picture column 30
  EXPECT_EQ(dest->Pixels().At(9, 39), 0x000100u * 39 + 40);
  // Sheet column 39 lands on column 9, so column 10 is the first one past the picture.
  EXPECT_EQ(dest->Pixels().At(10, 0), kGrass);
  s->Draw(-30, -70, dest->GetCanvas());
  // Sheet row 70 and column 30 land on the corner.
  EXPECT_EQ(dest->Pixels().At(0, 0), 0x000100u * 70 + 31);
  s->Draw(-30000, 30000, dest->GetCanvas());  // wholly outside: nothing, no failure
}

TEST(SpriteTest, EmptyBitmapMakesASpriteThatDrawsNothing) {
  auto s = TSprite::CreateFromBitmap(std::make_unique<Bitmap>());
  EXPECT_EQ(s->Height(), 0);
  auto dest = Grass(2, 2);
  const gfx::Surface before = dest->Pixels();
  s->Draw(0, 0, dest->GetCanvas());
  // With a height of 0, frame 0 would start at row -1.
  s->DrawFrame(0, 0, 0, 1, dest->GetCanvas());
  EXPECT_EQ(dest->Pixels(), before);
}

TEST(SpriteTest, DrawingRestoresTheDestinationState) {
  auto dest = Grass(4, 4);
  gfx::DeviceContext& dc = dest->GetCanvas().Handle();
  // Values that differ from the colours used to make or draw a sprite, so a missing restore would
  // show.
  gfx::SetBkColor(dc, 0x123456);
  gfx::SetTextColor(dc, 0x654321);
  const gfx::Palette* before = dc.SelectedPalette();

  auto plain = TSprite::CreateFromBitmap(Numbered(2, 2));  // no palette
  plain->Draw(0, 0, dest->GetCanvas());
  EXPECT_EQ(dc.SelectedPalette(), before);
  plain->DrawFrame(0, 0, 0, 1, dest->GetCanvas());
  EXPECT_EQ(dc.BkColor(), 0x123456u);
  EXPECT_EQ(dc.TextColor(), 0x654321u);

  auto sheet = Numbered(2, 2);
  sheet->SetPalette(std::make_unique<gfx::Palette>(std::vector<gfx::PaletteEntry>(4)));
  auto withPalette = TSprite::CreateFromBitmap(std::move(sheet));
  // Counted just before drawing, so a rise comes from Draw itself: the sprite's palette is
  // realized and the earlier one is then selected back.
  const int realized = dc.Realizations();
  withPalette->Draw(0, 0, dest->GetCanvas());
  EXPECT_GT(dc.Realizations(), realized);
  EXPECT_EQ(dc.SelectedPalette(), before);
}

TEST(SpriteTest, NoBitmapRaisesItsOwnError) {
  // The plus turns each lambda into a plain function pointer, giving the two list items one type.
  // ADD_FAILURE does not leave the test, so the second maker is still tried after a failure of the
  // first.
  for (auto make : {+[] { TSprite::CreateFromBitmap(nullptr); }, +[] { TSprite::CreateFromBitmapColor(nullptr, 0); }}) {
    try {
      make();
      ADD_FAILURE() << "no error";
    } catch (const ESpriteNoBitmap& e) {
      EXPECT_STREQ(e.what(), "You are trying to create a sprite without a bitmap.");
    }
  }
}

TEST(SpriteTest, ResourceConstructorsUseTheProgramModule) {
  using lw::testing::MakeDib;
  // 2 x 2, 8 bits, RLE8: bottom row index 1 (red) then 2 (blue), top row index 0 (magenta).
  static const lw::testing::Bytes dib =
      MakeDib({2, 2, 8, 1, 3}, {kMagenta, 0xFF0000, 0x0000FF}, {1, 1, 1, 2, 0, 0, 2, 0, 0, 1});
  // The program's module outlives this test and refers to these bytes, which is why they are
  // static.
  gfx::ProgramModule().Add("TESTSHEET", gfx::RT_BITMAP, dib);
  auto top = TSprite::CreateFromResource("TESTSHEET");
  EXPECT_EQ(top->TransparentRGB(), 0x02FF00FFu);
  EXPECT_EQ(top->Image()->Pixels().At(0, 0), kBlack);
  EXPECT_EQ(top->Image()->Pixels().At(1, 1), 0x0000FFu);
  // Asking for kTopLeftColor must pick the same key as the constructor that takes no colour.
  auto same = TSprite::CreateFromResourceColor("TESTSHEET", TSprite::kTopLeftColor);
  EXPECT_EQ(same->Mask()->Pixels(), top->Mask()->Pixels());
  auto red = TSprite::CreateFromResourceColor("TESTSHEET", gfx::Rgb(0xFF, 0, 0));
  EXPECT_EQ(red->Mask()->Pixels().At(0, 1), gfx::kMonoWhite);
  EXPECT_EQ(red->Mask()->Pixels().At(0, 0), gfx::kMonoBlack);
  EXPECT_EQ(top->Height(), 2);

  EXPECT_THROW(TSprite::CreateFromResource("NOSUCHSHEET"), EResNotFound);
  // Both counts are back at zero after the successful loads and the failed one.
  EXPECT_EQ(gfx::ProgramModule().loaded, 0);
  EXPECT_EQ(gfx::ProgramModule().locked, 0);
}

TEST(SpriteTest, AssignToMakesAnIndependentCopy) {
  auto a = TSprite::CreateFromBitmap(Numbered(3, 2));
  auto b = TSprite::CreateFromBitmap(Sheet(1, 1, [](int, int) { return kWhite; }));
  // The target starts with another size and key, so the equal results below must come from the
  // copy.
  a->AssignTo(*b);
  EXPECT_EQ(b->TransparentRGB(), a->TransparentRGB());
  EXPECT_EQ(b->Image()->Pixels(), a->Image()->Pixels());
  EXPECT_EQ(b->Mask()->Pixels(), a->Mask()->Pixels());
  EXPECT_NE(b->Image(), a->Image());
  a->AssignTo(*a);  // copying into itself keeps it whole
  EXPECT_EQ(a->Height(), 2);
  auto d1 = Grass(3, 2), d2 = Grass(3, 2);
  // Drawing after the self-assignment also shows that the picture and mask of a are still usable.
  a->Draw(0, 0, d1->GetCanvas());
  b->Draw(0, 0, d2->GetCanvas());
  EXPECT_EQ(d1->Pixels(), d2->Pixels());
}

}  // namespace
}  // namespace lw
