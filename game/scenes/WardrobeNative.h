#pragma once

#include "game/scenes/SceneRows.h"

namespace game::scenes {

// The social-network manager, the privacy panel and the offer wall.
void AddNativeBehaviours(const SceneIndex& index);

}  // namespace game::scenes
