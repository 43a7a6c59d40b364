#include "game/scenes/GameScenes.h"

#include "game/scenes/LoadingScene.h"
#include "game/scenes/WardrobeScene.h"

namespace game {

void RegisterGameScenes(engine::Engine& engine) {
    engine.RegisterScene(kLoadingBuildIndex, kLoadingSceneName, BuildLoadingScene);
    engine.RegisterScene(kWardrobeBuildIndex, kWardrobeSceneName, BuildWardrobeScene);
}

}  // namespace game
