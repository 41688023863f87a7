// The iris wipes between holes: a black rectangle grows out of (320, 360)
// until the scene is covered, then the fresh course is uncovered the same way.
// Each of the 81 steps is shown through ShowScene and then `present`, which
// must put imgGolfGreen on the screen before it returns.
#pragma once
#include <functional>

#include "platform/gfx/raster.h"
#include "scene/scene_state.h"
#include "sprite/stage.h"

namespace lw {

using PresentFn = std::function<void()>;
constexpr int kIrisSteps = 81;

gfx::Rect IrisCloseRect(int step);  // the black rectangle of a closing step
gfx::Rect IrisOpenRect(int step);   // the uncovered rectangle of an opening step

// Blackens imgWork step by step; ends with findKind = 0.
void IrisClose(Stage& stage, SceneState& scene, const PresentFn& present);
// Copies imgBack into imgWork step by step.
void IrisOpen(Stage& stage, const PresentFn& present);

// The same wipes, where `step` shows each step itself, told the band of
// imgWork that the step drew (closing) or uncovered (opening).
using IrisStepFn = std::function<void(const gfx::Rect& band)>;
void IrisCloseSteps(Stage& stage, SceneState& scene, const IrisStepFn& step);
void IrisOpenSteps(Stage& stage, const IrisStepFn& step);

}  // namespace lw
