#pragma once

#include "engine/scene/Scene.h"

namespace game {

inline constexpr int kLoadingBuildIndex = 0;
inline constexpr const char* kLoadingSceneName = "Loading";

// The loading screen: a camera, the picture, the tip text and a decoration.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace game
