// A sprite's keyed surface (see KeyedPaintBlt), kept small for the whole run.
// A sheet decoded from a 256-colour bitmap has at most 256 keyed values, so it
// is kept as one byte a pixel and a table of those values: a quarter of the
// memory. A sheet with more values keeps its keyed pixels as they are. Either
// way a draw skips what is transparent: an indexed sheet notes each row's
// opaque runs, the other each row's transparent margins.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/device_context.h"
#include "platform/gfx/raster.h"
#include "platform/gfx/surface.h"

namespace lw::gfx {

class KeyedSheet {
public:
  KeyedSheet() = default;
  explicit KeyedSheet(Surface keyed);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Indexed() const { return indexed_; }
  // The keyed value at (x, y); unchecked.
  uint32_t At(int x, int y) const;
  // The keyed pixels, made afresh.
  Surface Keyed() const;
  // What the sheet holds in memory.
  std::size_t Bytes() const;

  // Draws as KeyedPaintBlt draws from the keyed surface.
  bool Paint(DeviceContext& dst, int x, int y, int w, int h, int sx, int sy) const;

private:
  int width_ = 0, height_ = 0;
  bool indexed_ = false;
  std::vector<uint8_t> index_;  // indexed: a byte a pixel into table_
  std::array<uint32_t, 256> table_{};
  struct Run {
    uint16_t begin, end;
  };
  std::vector<uint32_t> rowRuns_;  // indexed: row y's runs are [rowRuns_[y], rowRuns_[y + 1])
  std::vector<Run> runs_;          // indexed: the opaque columns [begin, end) of each row
  Surface pixels_;                 // not indexed: the keyed pixels
  std::vector<RowSpan> spans_;     // not indexed: each row's columns outside which it is transparent
};

}  // namespace lw::gfx
