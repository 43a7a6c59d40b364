#pragma once

#include "engine/scene/Scene.h"

namespace game::scenes {

// The native bridge's object "KorvantaCMS". It stands in the first scene and is kept across
// loads, so answers that come while the loading screen shows reach it; a scene started on its
// own (tests, --scene 1) gets one when none was kept.
void AddBridgeObject(engine::Scene& scene);

}  // namespace game::scenes
