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
  // Too wide for a run, or too many values: keep the pixels.
  if (width_ > 0xFFFF || !Index(keyed, [](uint32_t v) { return v; })) KeepPixels(std::move(keyed));
}

KeyedSheet::KeyedSheet(Surface picture, uint32_t key) : width_(picture.Width()), height_(picture.Height()) {
  const auto keyOf = [key](uint32_t v) { return v == key ? kKeyedTransparent : (v & 0x00FFFFFFu); };
  if (width_ <= 0xFFFF && Index(picture, keyOf)) return;
  for (std::size_t i = 0; i < picture.PixelCount(); ++i) picture.Pixels()[i] = keyOf(picture.Pixels()[i]);
  KeepPixels(std::move(picture));
}

void KeyedSheet::KeepPixels(Surface keyed) {
  indexed_ = false;
  index_ = {};
  rowRuns_ = {};
  runs_ = {};
  spans_ = OpaqueSpans(keyed);
  pixels_ = std::move(keyed);
}

// The opaque runs of each row, and a byte into table_ for each of their
// pixels: a draw copies the runs and skips the rest, and the transparent
// pixels, most of a sprite sheet, take no memory. False when the sheet has
// more than 256 values, or transparent pixels of more than one. `keyOf`
// gives each pixel's keyed value.
template <class KeyOf>
bool KeyedSheet::Index(const Surface& keyed, KeyOf keyOf) {
  SlotTable slots;
  std::vector<uint8_t> index;
  index.reserve(keyed.PixelCount() / 2);  // sprite sheets are mostly transparent
  std::vector<uint8_t> scratch(static_cast<std::size_t>(width_));  // one run's slots
  // Runs of one value are common in drawn art: the last one found is checked first.
  uint32_t last = 0;
  int lastSlot = -1;
  bool anyClear = false;
  rowRuns_.reserve(static_cast<std::size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    rowRuns_.push_back(static_cast<uint32_t>(runs_.size()));
    const uint32_t* row = keyed.Row(y);
    for (int x = 0; x < width_;) {
      const uint32_t first = keyOf(row[x]);
      if (first & kKeyedTransparent) {
        if (!anyClear) {
          // The transparent value has its slot, as every value has.
          if (slots.Find(first, table_) < 0) return false;
          clear_ = first;
          anyClear = true;
        } else if (first != clear_) {
          return false;
        }
        // The same pixel again is the same transparent value.
        const uint32_t raw = row[x];
        while (++x < width_ && row[x] == raw) {
        }
        continue;
      }
      const int begin = x;
      const std::size_t at = index.size();
      uint8_t* out = scratch.data();
      for (uint32_t v = first;;) {
        if (lastSlot < 0 || v != last) {
          lastSlot = slots.Find(v, table_);
          if (lastSlot < 0) return false;
          last = v;
        }
        *out++ = static_cast<uint8_t>(lastSlot);
        if (++x == width_) break;
        v = keyOf(row[x]);
        if (v & kKeyedTransparent) break;
      }
      index.insert(index.end(), scratch.data(), out);
      runs_.push_back({static_cast<uint16_t>(begin), static_cast<uint16_t>(x), static_cast<uint32_t>(at)});
    }
  }
  rowRuns_.push_back(static_cast<uint32_t>(runs_.size()));
  index.shrink_to_fit();
  runs_.shrink_to_fit();
  index_ = std::move(index);
  indexed_ = true;
  return true;
}

uint32_t KeyedSheet::At(int x, int y) const {
  if (!indexed_) return pixels_.At(x, y);
  for (uint32_t i = rowRuns_[static_cast<std::size_t>(y)]; i < rowRuns_[static_cast<std::size_t>(y) + 1]; ++i)
    if (x >= runs_[i].begin && x < runs_[i].end) return table_[index_[runs_[i].at + (x - runs_[i].begin)]];
  return clear_;
}

Surface KeyedSheet::Keyed() const {
  if (!indexed_) return pixels_;
  Surface s(width_, height_, false, clear_);
  for (int y = 0; y < height_; ++y) {
    uint32_t* row = s.Row(y);
    for (uint32_t i = rowRuns_[static_cast<std::size_t>(y)]; i < rowRuns_[static_cast<std::size_t>(y) + 1]; ++i)
      for (int x = runs_[i].begin; x < runs_[i].end; ++x) row[x] = table_[index_[runs_[i].at + (x - runs_[i].begin)]];
  }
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
    for (uint32_t i = rowRuns_[row]; i < rowRuns_[row + 1]; ++i) {
      const int begin = runs_[i].begin;
      const int from = std::max(begin, sx), to = std::min<int>(runs_[i].end, sx + w);
      const uint8_t* __restrict ip = index_.data() + runs_[i].at;
      for (int k = from; k < to; ++k) dp[k - sx] = table_[ip[k - begin]];  // opaque: no top byte to clear
    }
  }
  return true;
}

}  // namespace lw::gfx
