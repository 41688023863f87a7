#include "sprite/sprite.h"

#include "platform/gfx/display.h"
#include "platform/gfx/raster.h"
#include "platform/runtime.h"
#include "sprite/resource_bitmap.h"

namespace lw {

using namespace gfx;

namespace {

constexpr ColorRef kPaletteBlack = 0x02000000u;
constexpr ColorRef kPaletteWhite = 0x02FFFFFFu;

// Sets a context's background and text colours for one draw and puts the old ones back.
class ColorScope {
public:
  ColorScope(DeviceContext& dc, ColorRef bk, ColorRef text)
      : dc_(dc), bk_(SetBkColor(dc, bk)), text_(SetTextColor(dc, text)) {}
  ~ColorScope() {
    SetBkColor(dc_, bk_);
    SetTextColor(dc_, text_);
  }

private:
  DeviceContext& dc_;
  ColorRef bk_, text_;
};

}  // namespace

std::unique_ptr<TSprite> TSprite::CreateFromBitmapColor(std::unique_ptr<Bitmap> bitmap, ColorRef color) {
  if (!bitmap) throw ESpriteNoBitmap();
  std::unique_ptr<TSprite> s(new TSprite);
  s->image_ = std::move(bitmap);
  s->transparent_ = {static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color >> 16)};
  s->mask_ = std::make_unique<Bitmap>();
  s->mask_->SetMonochrome(true);
  s->mask_->SetWidth(s->image_->Width());
  s->mask_->SetHeight(s->image_->Height());

  DeviceContext& image = s->image_->GetCanvas().Handle();
  DeviceContext& mask = s->mask_->GetCanvas().Handle();
  const int w = s->image_->Width(), h = s->image_->Height();
  SetBkColor(image, s->TransparentRGB());
  BitBlt(mask, 0, 0, w, h, image, 0, 0, SRCCOPY);
  if (s->TransparentRGB() != kPaletteBlack) {
    SetBkColor(image, kPaletteBlack);
    SetTextColor(image, kPaletteWhite);
    BitBlt(image, 0, 0, w, h, mask, 0, 0, SRCAND);
  }
  s->BuildKeyed();
  return s;
}

void TSprite::BuildKeyed() {
  keyed_ = Surface();
  spans_.clear();
  if (!image_ || !mask_ || image_->Width() != mask_->Width() || image_->Height() != mask_->Height()) return;
  Surface k = image_->Pixels();
  const uint32_t* m = mask_->Pixels().Pixels();
  for (std::size_t i = 0; i < k.PixelCount(); ++i)
    k.Pixels()[i] = (m[i] == kMonoWhite ? kKeyedTransparent : 0u) | (k.Pixels()[i] & 0x00FFFFFFu);
  keyed_ = std::move(k);
  spans_ = OpaqueSpans(keyed_);
}

std::unique_ptr<TSprite> TSprite::CreateFromBitmap(std::unique_ptr<Bitmap> bitmap) {
  if (!bitmap) throw ESpriteNoBitmap();
  const ColorRef color = bitmap->GetCanvas().Pixel(0, 0);
  return CreateFromBitmapColor(std::move(bitmap), color);
}

std::unique_ptr<TSprite> TSprite::CreateFromResourceColor(std::string_view name, ColorRef color) {
  std::unique_ptr<Bitmap> bitmap = LoadResourceBitmap(name);
  if (color == kTopLeftColor) return CreateFromBitmap(std::move(bitmap));
  return CreateFromBitmapColor(std::move(bitmap), color);
}

std::unique_ptr<TSprite> TSprite::CreateFromResource(std::string_view name) {
  return CreateFromResourceColor(name, kTopLeftColor);
}

TSprite::~TSprite() {
  image_.reset();
  mask_.reset();
}

void TSprite::AssignTo(TSprite& dest) const {
  if (&dest == this) return;  // copying into itself would first throw its own pictures away
  dest.transparent_ = transparent_;
  dest.image_ = std::make_unique<Bitmap>();
  try {
    if (image_) dest.image_->Assign(*image_);
    dest.mask_ = std::make_unique<Bitmap>();
    try {
      if (mask_) dest.mask_->Assign(*mask_);
    } catch (...) {
      dest.mask_.reset();
      throw;
    }
  } catch (...) {
    dest.image_.reset();
    dest.keyed_ = Surface();
    throw;
  }
  dest.BuildKeyed();
}

int TSprite::Height() const { return image_ ? image_->Height() : 0; }

void TSprite::Draw(int16_t x, int16_t y, Canvas& canvas) const {
  if (!image_ || !mask_) return;
  DeviceContext& d = canvas.Handle();
  const Palette* previous = SelectPalette(d, image_->GetPalette(), true);
  RealizePalette(d);
  SelectPalette(d, mask_->GetPalette(), true);
  RealizePalette(d);
  {
    ColorScope colors(d, kPaletteWhite, kPaletteBlack);
    KeyedPaintBlt(d, x, y, image_->Width(), image_->Height(), keyed_, 0, 0, spans_);
  }
  SelectPalette(d, previous, true);
}

void TSprite::DrawFrame(int16_t x, int16_t y, int16_t frame, int16_t frameHeight, Canvas& canvas) const {
  if (!image_ || !mask_) return;
  const int16_t sourceY = Wrap16(Height() - (int64_t{frame} + 1) * frameHeight);
  DeviceContext& d = canvas.Handle();
  ColorScope colors(d, kPaletteWhite, kPaletteBlack);
  KeyedPaintBlt(d, x, y, image_->Width(), frameHeight, keyed_, 0, sourceY, spans_);
}

}  // namespace lw
