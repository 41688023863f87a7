// The fifteen sprites of the scene, built from their bitmap resources in the
// order of the window's fields, and released in the same order.
#pragma once
#include "sprite/stage.h"

namespace lw {

// sprGolfer starts with the walking sheet and sprFind with the oil gusher.
void CreateSceneSprites(Stage& stage);
void ReleaseSceneSprites(Stage& stage);

}  // namespace lw
