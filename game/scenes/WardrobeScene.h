#pragma once

#include "engine/scene/Scene.h"

namespace game {

// Build index and name of the wardrobe scene.
inline constexpr int kWardrobeBuildIndex = 1;
inline constexpr const char* kWardrobeSceneName = "Wardrobe";

// Fills the scene with every object of the wardrobe screen: cameras and the controller, the
// doll with all its garments and accessories, menus, lists, panels, templates, markers,
// dialogs, shop and rewards. Its resources come from the assets folder, which the app makes
// the resources root.
void BuildWardrobeScene(engine::Scene& scene);

}  // namespace game
