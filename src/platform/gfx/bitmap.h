// A bitmap object: a device bitmap (colour or monochrome) with its canvas and
// an optional palette it owns.
#pragma once
#include <memory>

#include "platform/gfx/canvas.h"
#include "platform/gfx/palette.h"
#include "platform/gfx/surface.h"

namespace lw::gfx {

class Bitmap {
public:
  Bitmap() = default;
  Bitmap(int width, int height, bool monochrome = false);
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int Width() const { return surface_.Width(); }
  int Height() const { return surface_.Height(); }
  bool Monochrome() const { return surface_.Monochrome(); }
  // Resizing keeps the pixels that still fit; new pixels are white.
  void SetWidth(int width);
  void SetHeight(int height);
  void SetMonochrome(bool monochrome);

  const Palette* GetPalette() const { return palette_.get(); }
  void SetPalette(std::unique_ptr<Palette> palette) { palette_ = std::move(palette); }
  // Takes over a device bitmap, replacing the pixels held so far.
  void SetHandle(Surface surface) { surface_ = std::move(surface); }

  Surface& Pixels() { return surface_; }
  const Surface& Pixels() const { return surface_; }
  Canvas& GetCanvas() { return canvas_; }
  const Canvas& GetCanvas() const { return canvas_; }

  // Becomes a copy of `other`: pixels, kind and palette.
  void Assign(const Bitmap& other);

private:
  void Resize(int width, int height, bool monochrome);
  Surface surface_;
  std::unique_ptr<Palette> palette_;
  Canvas canvas_{&surface_};
};

}  // namespace lw::gfx
