// A sprite's keyed surface (see KeyedPaintBlt), kept small for the whole run.
// A sheet decoded from a 256-colour bitmap has at most 256 keyed values, so it
// is kept as each row's opaque runs, a byte for each of their pixels and a
// table of the values: the transparent pixels, one value, are not stored. A
// sheet with more values keeps its keyed pixels as they are. Either way a
// draw skips what is transparent: an indexed sheet copies only its runs, the
// other skips each row's transparent margins.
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
  // The keyed sheet of a picture whose pixels of value `key` are transparent;
  // the others keep their colour, with the top byte cleared.
  KeyedSheet(Surface picture, uint32_t key);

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
  template <class KeyOf>
  bool Index(const Surface& keyed, KeyOf keyOf);
  void KeepPixels(Surface keyed);

  int width_ = 0, height_ = 0;
  bool indexed_ = false;
  std::vector<uint8_t> index_;  // indexed: a byte into table_ for each pixel of the runs, run after run
  std::array<uint32_t, 256> table_{};
  uint32_t clear_ = 0;  // indexed: the value of every pixel outside the runs
  struct Run {
    uint16_t begin, end;  // the opaque columns [begin, end) of a row
    uint32_t at;          // where its pixels start in index_
  };
  std::vector<uint32_t> rowRuns_;  // indexed: row y's runs are [rowRuns_[y], rowRuns_[y + 1])
  std::vector<Run> runs_;
  Surface pixels_;                 // not indexed: the keyed pixels
  std::vector<RowSpan> spans_;     // not indexed: each row's columns outside which it is transparent
};

}  // namespace lw::gfx
