#include "platform/gfx/run_surface.h"

#include <algorithm>
#include <cstring>

namespace lw::gfx {

RunSurface::RunSurface(const Surface& picture) : width_(picture.Width()), height_(picture.Height()) {
  const std::size_t pixelBytes = picture.PixelCount() * sizeof(uint32_t);
  const auto runBytes = [this] {
    return ends_.size() * (sizeof(uint16_t) + sizeof(uint32_t)) +
           static_cast<std::size_t>(height_) * Blocks() * sizeof(uint32_t);
  };
  if (width_ <= 0xFFFF) {
    // Row y's runs are [rowRuns[y], rowRuns[y + 1]); only the block index is kept.
    std::vector<uint32_t> rowRuns;
    rowRuns.reserve(static_cast<std::size_t>(height_) + 1);
    for (int y = 0; y < height_ && runBytes() < pixelBytes; ++y) {
      rowRuns.push_back(static_cast<uint32_t>(ends_.size()));
      const uint32_t* row = picture.Row(y);
      for (int x = 0; x < width_;) {
        const uint32_t colour = row[x];
        while (++x < width_ && row[x] == colour) {
        }
        ends_.push_back(static_cast<uint16_t>(x));
        colours_.push_back(colour);
      }
    }
    rowRuns.push_back(static_cast<uint32_t>(ends_.size()));
    if (runBytes() < pixelBytes || picture.PixelCount() == 0) {
      ends_.shrink_to_fit();
      colours_.shrink_to_fit();
      IndexBlocks(rowRuns);
      return;
    }
  }
  ends_ = {};
  colours_ = {};
  pixels_ = picture;
}

std::size_t RunSurface::RunAt(int x, int y) const {
  std::size_t i = blockRuns_[static_cast<std::size_t>(y) * Blocks() + static_cast<std::size_t>(x / kBlock)];
  while (ends_[i] <= x) ++i;
  return i;
}

void RunSurface::IndexBlocks(const std::vector<uint32_t>& rowRuns) {
  blockRuns_.resize(static_cast<std::size_t>(height_) * Blocks());
  for (int y = 0; y < height_; ++y) {
    std::size_t i = rowRuns[static_cast<std::size_t>(y)];
    for (std::size_t b = 0; b < Blocks(); ++b) {
      while (ends_[i] <= b * kBlock) ++i;
      blockRuns_[static_cast<std::size_t>(y) * Blocks() + b] = static_cast<uint32_t>(i);
    }
  }
}

uint32_t RunSurface::At(int x, int y) const { return Runs() ? colours_[RunAt(x, y)] : pixels_.At(x, y); }

void RunSurface::CopyTo(const Rect& area, Surface& to) const {
  const Rect r{std::max(area.left, 0), std::max(area.top, 0), std::min({area.right, width_, to.Width()}),
               std::min({area.bottom, height_, to.Height()})};
  if (r.right <= r.left || r.bottom <= r.top) return;
  if (!Runs()) {
    const std::size_t bytes = static_cast<std::size_t>(r.Width()) * sizeof(uint32_t);
    for (int y = r.top; y < r.bottom; ++y) std::memcpy(to.Row(y) + r.left, pixels_.Row(y) + r.left, bytes);
    return;
  }
  const auto right = static_cast<std::size_t>(r.right);
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t* row = to.Row(y);
    for (std::size_t i = RunAt(r.left, y), x = static_cast<std::size_t>(r.left); x < right; ++i) {
      const std::size_t end = std::min<std::size_t>(ends_[i], right);
      const uint32_t c = colours_[i];
      // Four pixels a store: a store past the run's end, never past the
      // area's, is written over by the runs after it.
      const uint32_t quad[4] = {c, c, c, c};
      if (end - x <= 8 && x + 8 <= right) {
        // Most runs are short: two stores, and no loop to mispredict.
        std::memcpy(row + x, quad, sizeof quad);
        std::memcpy(row + x + 4, quad, sizeof quad);
      } else {
        for (; x < end && x + 4 <= right; x += 4) std::memcpy(row + x, quad, sizeof quad);
        for (; x < end; ++x) row[x] = c;
      }
      x = end;
    }
  }
}

Surface RunSurface::ToSurface() const {
  if (!Runs()) return pixels_;
  Surface s(width_, height_);
  CopyTo(Rect{0, 0, width_, height_}, s);
  return s;
}

}  // namespace lw::gfx
