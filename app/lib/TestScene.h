#pragma once

#include "engine/scene/Scene.h"

namespace dressup {

// A small scene for the runner until the game's own scenes exist: an orthographic
// "Main Camera" with a TestController, two tappable quads "QuadA" and "QuadB", and a label.
void BuildTestScene(engine::Scene& scene);

}  // namespace dressup
