// Each frame starts from the clean background, gets every sprite drawn in
// layer and depth order, and reaches the visible image in one copy.
#pragma once
#include "platform/gfx/canvas.h"
#include "scene/draw_list.h"
#include "scene/scene_state.h"
#include "sprite/stage.h"

namespace lw {

// The activation's copy: imgBack and imgWork take imgGolfGreen's size, and
// imgBack becomes the clean course.
void CopyBackground(Stage& stage);
// imgBack -> imgWork.
void RestoreBackground(Stage& stage);
// Builds the draw list from the scene, draws it into imgWork and returns it.
const DrawList& DrawScene(Stage& stage, const SceneState& scene);
// imgWork -> imgGolfGreen.
void ShowScene(Stage& stage);

// Draws a list with the stage's sprites; a missing sprite is skipped.
void ExecuteDrawList(const DrawList& list, const Stage& stage, gfx::Canvas& target);

// Where one draw of the list may change pixels (not clipped; empty for a
// missing sprite).
gfx::Rect DrawBounds(const DrawCmd& c, const Stage& stage);

}  // namespace lw
