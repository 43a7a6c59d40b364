#pragma once

#include "engine/core/Engine.h"

namespace dressup {

// Registers every scene of the game under its build index.
void RegisterScenes(engine::Engine& engine);

}  // namespace dressup
