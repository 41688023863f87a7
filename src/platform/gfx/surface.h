// A pixel surface: a colour or monochrome device bitmap.
// Pixels are uint32, rows top-down, stride = width. Colour pixels are
// 0x00RRGGBB (a QImage RGB32 can wrap them as they are); monochrome pixels
// are kMonoBlack or kMonoWhite.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/color.h"

namespace lw::gfx {

class Surface {
public:
  Surface() = default;
  // Throws std::invalid_argument on a negative size.
  Surface(int width, int height, bool monochrome = false, uint32_t fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Monochrome() const { return monochrome_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  uint32_t* Pixels() { return pixels_.data(); }
  const uint32_t* Pixels() const { return pixels_.data(); }
  uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
  const uint32_t* Row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  std::size_t PixelCount() const { return pixels_.size(); }

  // Unchecked access; callers test Contains first.
  uint32_t At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, uint32_t v) { Row(y)[x] = v; }
  void Fill(uint32_t v);

  bool operator==(const Surface&) const = default;

private:
  int width_ = 0;
  int height_ = 0;
  bool monochrome_ = false;
  std::vector<uint32_t> pixels_;
};

}  // namespace lw::gfx
