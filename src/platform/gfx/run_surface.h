// A colour picture that is made once and then only read, kept as each row's
// runs of one colour: the clean course behind the actors is drawn art, runs
// of twenty pixels on average, so it takes a tenth of its 32-bit pixels, and
// copying it back is a fill per run. A picture that its runs would not make
// smaller keeps its pixels.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/gfx/raster.h"
#include "platform/gfx/surface.h"

namespace lw::gfx {

class RunSurface {
public:
  RunSurface() = default;
  explicit RunSurface(const Surface& picture);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Whether the picture is kept as runs.
  bool Runs() const { return pixels_.Empty(); }

  // Unchecked access; callers test Contains first.
  uint32_t At(int x, int y) const;
  // Writes the pixels of r that lie inside both pictures to the same place of `to`.
  void CopyTo(const Rect& r, Surface& to) const;
  Surface ToSurface() const;

private:
  // A row's runs are found from the one that covers the start of x's block.
  static constexpr int kBlock = 64;
  std::size_t Blocks() const { return static_cast<std::size_t>((width_ + kBlock - 1) / kBlock); }
  // rowRuns[y]: the first run of row y.
  void IndexBlocks(const std::vector<uint32_t>& rowRuns);
  // The run of row y that covers column x.
  std::size_t RunAt(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<uint16_t> ends_;       // each run's end column, past its last pixel
  std::vector<uint32_t> colours_;    // each run's colour
  std::vector<uint32_t> blockRuns_;  // the run covering column b * kBlock of row y, at y * Blocks() + b
  Surface pixels_;                   // only for a picture its runs would not make smaller
};

}  // namespace lw::gfx
