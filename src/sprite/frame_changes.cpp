#include "sprite/frame_changes.h"

#include <algorithm>
#include <cstring>

namespace lw {
namespace {

using gfx::Rect;

constexpr Rect kScene{0, 0, Stage::kWidth, Stage::kHeight};
// A put of its own costs about as much as this many pixels more.
constexpr long kPutCost = 32 * 32;
// Past this many rectangles one box is cheaper than the bookkeeping.
constexpr std::size_t kMaxRects = 48;

bool Empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }
long Area(const Rect& r) { return Empty(r) ? 0 : long{r.Width()} * r.Height(); }
Rect Union(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
bool Covers(const Rect& outer, const Rect& r) {
  return outer.left <= r.left && outer.top <= r.top && outer.right >= r.right && outer.bottom >= r.bottom;
}

void Add(std::vector<Rect>& list, const Rect& r) {
  const Rect c = ClipToScene(r);
  if (!Empty(c)) list.push_back(c);
}

void CopyRows(const gfx::Surface& from, gfx::Surface& to, const Rect& r) {
  const std::size_t bytes = static_cast<std::size_t>(r.Width()) * sizeof(uint32_t);
  for (int y = r.top; y < r.bottom; ++y) std::memcpy(to.Row(y) + r.left, from.Row(y) + r.left, bytes);
}

}  // namespace

std::vector<Rect> RingBetween(const Rect& inner, const Rect& outer) {
  if (Empty(inner) || !Covers(outer, inner)) return {outer};
  std::vector<Rect> ring{{outer.left, outer.top, outer.right, inner.top},
                         {outer.left, inner.bottom, outer.right, outer.bottom},
                         {outer.left, inner.top, inner.left, inner.bottom},
                         {inner.right, inner.top, outer.right, inner.bottom}};
  std::erase_if(ring, [](const Rect& r) { return Empty(r); });
  return ring;
}

Rect ClipToScene(const Rect& r) {
  const Rect c{std::max(r.left, kScene.left), std::max(r.top, kScene.top), std::min(r.right, kScene.right),
               std::min(r.bottom, kScene.bottom)};
  return Empty(c) ? Rect{} : c;
}

void MergeRects(std::vector<Rect>& rects) {
  std::erase_if(rects, [](const Rect& r) { return Empty(r); });
  if (rects.size() > kMaxRects) {
    Rect box = rects.front();
    for (const Rect& r : rects) box = Union(box, r);
    rects.assign(1, box);
    return;
  }
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const Rect u = Union(rects[i], rects[j]);
        if (Area(u) <= Area(rects[i]) + Area(rects[j]) + kPutCost) {
          rects[i] = u;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
  }
}

Rect DifferingPart(const gfx::Surface& a, const gfx::Surface& b, const Rect& r) {
  Rect d{r.right, r.bottom, r.left, r.top};
  const std::size_t bytes = static_cast<std::size_t>(r.Width()) * sizeof(uint32_t);
  for (int y = r.top; y < r.bottom; ++y) {
    const uint32_t* pa = a.Row(y);
    const uint32_t* pb = b.Row(y);
    if (std::memcmp(pa + r.left, pb + r.left, bytes) == 0) continue;
    int x0 = r.left, x1 = r.right;
    while (pa[x0] == pb[x0]) ++x0;
    while (pa[x1 - 1] == pb[x1 - 1]) --x1;
    d = {std::min(d.left, x0), std::min(d.top, y), std::max(d.right, x1), y + 1};
  }
  return Empty(d) ? Rect{} : d;
}

void FrameChanges::All() {
  onWork_.assign(1, kScene);
  toShow_.assign(1, kScene);
}

void FrameChanges::Drew(const Rect& r) {
  Add(onWork_, r);
  Add(toShow_, r);
}

void FrameChanges::Uncovered(const Rect& r) {
  Add(toShow_, r);
  if (Covers(r, kScene)) onWork_.clear();  // the whole work image is the background again
}

void FrameChanges::Restore(Stage& stage) {
  MergeRects(onWork_);
  for (const Rect& r : onWork_) {
    stage.imgBack.CopyTo(r, stage.imgWork.Pixels());
    toShow_.push_back(r);
  }
  onWork_.clear();
}

std::vector<Rect> FrameChanges::Show(Stage& stage) {
  MergeRects(toShow_);
  std::vector<Rect> changed;
  for (const Rect& r : toShow_) {
    const Rect d = DifferingPart(stage.imgWork.Pixels(), stage.imgGolfGreen.Pixels(), r);
    if (Empty(d)) continue;
    CopyRows(stage.imgWork.Pixels(), stage.imgGolfGreen.Pixels(), d);
    changed.push_back(d);
  }
  toShow_.clear();
  MergeRects(changed);
  return changed;
}

}  // namespace lw
