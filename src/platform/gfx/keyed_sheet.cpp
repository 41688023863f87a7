#include "platform/gfx/keyed_sheet.h"

#include <algorithm>
#include <utility>

#include "platform/gfx/clip.h"

namespace lw::gfx {

namespace {

// The slots of up to 256 keyed values: open addressing over twice as many cells.
class SlotTable {
public:
  SlotTable() { slot_.fill(-1); }
  // The value's slot, given the next free one when it is new; -1 when all 256 are taken.
  int Find(uint32_t v, std::array<uint32_t, 256>& values) {
    for (unsigned cell = (v * 0x9E3779B1u) >> 23;; cell = (cell + 1) & (kCells - 1)) {
      if (slot_[cell] < 0) {
        if (count_ == values.size()) return -1;
        values[count_] = v;
        slot_[cell] = static_cast<int16_t>(count_);
        return static_cast<int>(count_++);
      }
      if (values[static_cast<std::size_t>(slot_[cell])] == v) return slot_[cell];
    }
  }

private:
  static constexpr unsigned kCells = 512;
  std::array<int16_t, kCells> slot_;
  std::size_t count_ = 0;
};

}  // namespace

KeyedSheet::KeyedSheet(Surface keyed) : width_(keyed.Width()), height_(keyed.Height()) {
  if (width_ > 0xFFFF) {  // wider than a run can say: keep the pixels
    spans_ = OpaqueSpans(keyed);
    pixels_ = std::move(keyed);
    return;
  }
  SlotTable slots;
  std::vector<uint8_t> index(keyed.PixelCount());
  // Runs of one value are common in drawn art: the last one found is checked first.
  uint32_t last = 0;
  int lastSlot = -1;
  for (std::size_t i = 0; i < keyed.PixelCount(); ++i) {
    const uint32_t v = keyed.Pixels()[i];
    if (lastSlot < 0 || v != last) {
      lastSlot = slots.Find(v, table_);
      if (lastSlot < 0) {  // too many values: keep the pixels
        spans_ = OpaqueSpans(keyed);
        pixels_ = std::move(keyed);
        return;
      }
      last = v;
    }
    index[i] = static_cast<uint8_t>(lastSlot);
  }
  index_ = std::move(index);
  indexed_ = true;
  // The opaque runs of each row: a draw copies those and skips the rest.
  rowRuns_.reserve(static_cast<std::size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    rowRuns_.push_back(static_cast<uint32_t>(runs_.size()));
    const uint8_t* row = index_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    for (int x = 0; x < width_;) {
      if (table_[row[x]] & kKeyedTransparent) {
        ++x;
        continue;
      }
      const int begin = x;
      while (x < width_ && !(table_[row[x]] & kKeyedTransparent)) ++x;
      runs_.push_back({static_cast<uint16_t>(begin), static_cast<uint16_t>(x)});
    }
  }
  rowRuns_.push_back(static_cast<uint32_t>(runs_.size()));
  runs_.shrink_to_fit();
}

uint32_t KeyedSheet::At(int x, int y) const {
  if (!indexed_) return pixels_.At(x, y);
  return table_[index_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]];
}

Surface KeyedSheet::Keyed() const {
  if (!indexed_) return pixels_;
  Surface s(width_, height_);
  for (std::size_t i = 0; i < index_.size(); ++i) s.Pixels()[i] = table_[index_[i]];
  return s;
}

std::size_t KeyedSheet::Bytes() const {
  return index_.size() + pixels_.PixelCount() * sizeof(uint32_t) + spans_.size() * sizeof(RowSpan) +
         rowRuns_.size() * sizeof(uint32_t) + runs_.size() * sizeof(Run) + (indexed_ ? sizeof(table_) : 0);
}

bool KeyedSheet::Paint(DeviceContext& dst, int x, int y, int w, int h, int sx, int sy) const {
  if (!indexed_) return KeyedPaintBlt(dst, x, y, w, h, pixels_, sx, sy, spans_);
  Surface* d = dst.Target();
  if (!d || d->Monochrome()) return false;
  if (!ClipTransfer(d->Width(), d->Height(), x, y, w, h, width_, height_, sx, sy)) return true;
  for (int r = 0; r < h; ++r) {
    const std::size_t row = static_cast<std::size_t>(sy + r);
    uint32_t* __restrict dp = d->Row(y + r) + x;
    const uint8_t* __restrict ip = index_.data() + row * static_cast<std::size_t>(width_);
    for (uint32_t i = rowRuns_[row]; i < rowRuns_[row + 1]; ++i) {
      const int from = std::max<int>(runs_[i].begin, sx), to = std::min<int>(runs_[i].end, sx + w);
      for (int k = from; k < to; ++k) dp[k - sx] = table_[ip[k]];  // opaque: no top byte to clear
    }
  }
  return true;
}

}  // namespace lw::gfx
