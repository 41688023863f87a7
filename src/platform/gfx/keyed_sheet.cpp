#include "platform/gfx/keyed_sheet.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/gfx/clip.h"

namespace lw::gfx {

KeyedSheet::KeyedSheet(Surface keyed) : width_(keyed.Width()), height_(keyed.Height()) {
  spans_ = OpaqueSpans(keyed);
  std::unordered_map<uint32_t, uint8_t> slots;
  std::vector<uint8_t> index(keyed.PixelCount());
  std::size_t count = 0;
  // Runs of one value are common in drawn art: the last one found is checked first.
  uint32_t last = 0;
  uint8_t lastSlot = 0;
  bool haveLast = false;
  for (std::size_t i = 0; i < keyed.PixelCount(); ++i) {
    const uint32_t v = keyed.Pixels()[i];
    if (!haveLast || v != last) {
      const auto found = slots.find(v);
      if (found != slots.end()) {
        lastSlot = found->second;
      } else {
        if (count == table_.size()) {  // too many values: keep the pixels
          pixels_ = std::move(keyed);
          return;
        }
        lastSlot = static_cast<uint8_t>(count);
        table_[count++] = v;
        slots.emplace(v, lastSlot);
      }
      last = v, haveLast = true;
    }
    index[i] = lastSlot;
  }
  index_ = std::move(index);
  indexed_ = true;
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
         (indexed_ ? sizeof(table_) : 0);
}

bool KeyedSheet::Paint(DeviceContext& dst, int x, int y, int w, int h, int sx, int sy) const {
  if (!indexed_) return KeyedPaintBlt(dst, x, y, w, h, pixels_, sx, sy, spans_);
  Surface* d = dst.Target();
  if (!d || d->Monochrome()) return false;
  if (!ClipTransfer(d->Width(), d->Height(), x, y, w, h, width_, height_, sx, sy)) return true;
  for (int r = 0; r < h; ++r) {
    uint32_t* __restrict dp = d->Row(y + r) + x;
    const uint8_t* __restrict ip =
        index_.data() + static_cast<std::size_t>(sy + r) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(sx);
    const int from = std::max(0, spans_[sy + r].begin - sx);
    const int to = std::min(w, spans_[sy + r].end - sx);
    for (int k = from; k < to; ++k) {
      const uint32_t v = table_[ip[k]];
      const uint32_t mask = static_cast<uint32_t>(static_cast<int32_t>(v) >> 31);  // all ones where transparent
      dp[k] = (dp[k] & mask) | (v & 0x00FFFFFFu);
    }
  }
  return true;
}

}  // namespace lw::gfx
