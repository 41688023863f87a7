// Where a frame differs from the one before, so that only that part is
// restored, shown and sent to the screen. Two lists of rectangles in scene
// pixels: where imgWork may differ from imgBack (what the last frame drew)
// and where imgGolfGreen may differ from imgWork (what the next show must
// look at). Each may hold more than what changed, never less.
#pragma once
#include <vector>

#include "platform/gfx/raster.h"
#include "sprite/stage.h"

namespace lw {

class FrameChanges {
public:
  // Anything may differ (the activation's background copy).
  void All();
  // imgWork was drawn on inside r (a sprite, a closing iris band).
  void Drew(const gfx::Rect& r);
  // imgWork became the clean background inside r (an opening iris band).
  void Uncovered(const gfx::Rect& r);

  // Copies imgBack over whatever was drawn on imgWork since the last restore.
  void Restore(Stage& stage);
  // Copies imgWork to imgGolfGreen where they may differ and returns where
  // the picture really changed, merged where one rectangle costs less than
  // two; empty when nothing changed.
  std::vector<gfx::Rect> Show(Stage& stage);

private:
  std::vector<gfx::Rect> onWork_;
  std::vector<gfx::Rect> toShow_;
};

// What of `outer` lies outside `inner` (inner within outer, or empty): up to
// four strips, the part an iris step adds to the one before it.
std::vector<gfx::Rect> RingBetween(const gfx::Rect& inner, const gfx::Rect& outer);
// r clipped to the scene; empty (all zero) when nothing of it is inside.
gfx::Rect ClipToScene(const gfx::Rect& r);
// Merges rectangles where their bounding box is not much larger than the two:
// fewer, larger puts cost less than many small ones.
void MergeRects(std::vector<gfx::Rect>& rects);
// The bounding box of the pixels inside r where a and b differ; empty when none.
gfx::Rect DifferingPart(const gfx::Surface& a, const gfx::Surface& b, const gfx::Rect& r);

}  // namespace lw
