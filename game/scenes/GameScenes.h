#pragma once

#include "engine/core/Engine.h"

namespace game {

// Registers the game's scenes by build index: 0 the start scene, 1 the wardrobe. Their
// resources are the files under assets/ (the app makes that folder the resources root).
void RegisterGameScenes(engine::Engine& engine);

}  // namespace game
