#include "platform/gfx/raster.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/clip.h"

namespace lw::gfx {
namespace {

// Clips a transfer to both surfaces; false when nothing is left.
bool Clip(const Surface& d, int& x, int& y, int& w, int& h, const Surface& s, int& sx, int& sy) {
  return ClipTransfer(d.Width(), d.Height(), x, y, w, h, s.Width(), s.Height(), sx, sy);
}

template <class Convert>
void Rows(Surface& d, int x, int y, int w, int h, const Surface& s, int sx, int sy, uint32_t rop, Convert conv) {
  for (int r = 0; r < h; ++r) {
    uint32_t* dp = d.Row(y + r) + x;
    const uint32_t* sp = s.Row(sy + r) + sx;
    switch (rop) {
      case SRCCOPY:
        for (int i = 0; i < w; ++i) dp[i] = conv(sp[i]);
        break;
      case SRCAND:
        for (int i = 0; i < w; ++i) dp[i] &= conv(sp[i]);
        break;
      default:  // SRCPAINT
        for (int i = 0; i < w; ++i) dp[i] |= conv(sp[i]);
        break;
    }
  }
}

}  // namespace

bool BitBlt(DeviceContext& dst, int x, int y, int w, int h, const DeviceContext& src, int sx, int sy, uint32_t rop) {
  if (rop != SRCCOPY && rop != SRCAND && rop != SRCPAINT) return false;
  Surface* d = dst.Target();
  const Surface* s = src.Target();
  if (!d || !s) return false;
  if (!Clip(*d, x, y, w, h, *s, sx, sy)) return true;

  if (d->Monochrome() == s->Monochrome()) {
    if (rop == SRCCOPY && d != s) {
      if (x == 0 && sx == 0 && w == d->Width() && w == s->Width()) {  // whole rows: one block
        std::memcpy(d->Row(y), s->Row(sy), sizeof(uint32_t) * w * static_cast<std::size_t>(h));
        return true;
      }
      for (int r = 0; r < h; ++r) std::memcpy(d->Row(y + r) + x, s->Row(sy + r) + sx, sizeof(uint32_t) * w);
      return true;
    }
    if (d == s) {  // an overlapping copy within one surface: go through a copy
      const Surface copy = *s;
      Rows(*d, x, y, w, h, copy, sx, sy, rop, [](uint32_t p) { return p; });
    } else {
      Rows(*d, x, y, w, h, *s, sx, sy, rop, [](uint32_t p) { return p; });
    }
    return true;
  }
  if (d->Monochrome()) {  // colour to monochrome
    const uint32_t key = ToPixel(src.BkColor());
    Rows(*d, x, y, w, h, *s, sx, sy, rop, [key](uint32_t p) { return p == key ? kMonoWhite : kMonoBlack; });
    return true;
  }
  // monochrome to colour
  const uint32_t white = ToPixel(dst.BkColor()), black = ToPixel(dst.TextColor());
  if (white == kMonoWhite && black == kMonoBlack) {
    Rows(*d, x, y, w, h, *s, sx, sy, rop, [](uint32_t p) { return p; });
  } else {
    Rows(*d, x, y, w, h, *s, sx, sy, rop, [white, black](uint32_t p) { return p ? white : black; });
  }
  return true;
}

bool KeyedPaintBlt(DeviceContext& dst, int x, int y, int w, int h, const Surface& keyed, int sx, int sy,
                   std::span<const RowSpan> spans) {
  Surface* d = dst.Target();
  if (!d || d->Monochrome()) return false;
  if (!Clip(*d, x, y, w, h, keyed, sx, sy)) return true;
  const bool useSpans = spans.size() == static_cast<std::size_t>(keyed.Height());
  for (int r = 0; r < h; ++r) {
    uint32_t* __restrict dp = d->Row(y + r) + x;
    const uint32_t* __restrict kp = keyed.Row(sy + r) + sx;
    int from = 0, to = w;
    if (useSpans) {
      from = std::max(from, spans[sy + r].begin - sx);
      to = std::min(to, spans[sy + r].end - sx);
    }
    for (int k = from; k < to; ++k) {
      const uint32_t mask = static_cast<uint32_t>(static_cast<int32_t>(kp[k]) >> 31);  // all ones where transparent
      dp[k] = (dp[k] & mask) | (kp[k] & 0x00FFFFFFu);
    }
  }
  return true;
}

std::vector<RowSpan> OpaqueSpans(const Surface& keyed) {
  std::vector<RowSpan> spans(static_cast<std::size_t>(keyed.Height()));
  for (int y = 0; y < keyed.Height(); ++y) {
    const uint32_t* row = keyed.Row(y);
    int begin = 0, end = keyed.Width();
    while (begin < end && (row[begin] & kKeyedTransparent)) ++begin;
    while (end > begin && (row[end - 1] & kKeyedTransparent)) --end;
    spans[y] = {begin, end};
  }
  return spans;
}

bool StretchBlt(DeviceContext& dst, int x, int y, int w, int h, const DeviceContext& src, int sx, int sy, int sw,
                int sh, uint32_t rop) {
  if (w != sw || h != sh || w < 0 || h < 0) return false;
  return BitBlt(dst, x, y, w, h, src, sx, sy, rop);
}

}  // namespace lw::gfx
