#pragma once

#include "engine/core/Engine.h"

namespace dressup {

// Build index of the small test scene the runner's own tests use.
inline constexpr int kTestSceneIndex = 100;

// Registers every scene of the game under its build index, and the test scene.
void RegisterScenes(engine::Engine& engine);

}  // namespace dressup
