/*
 * Registers the game's scenes, then the test scene under its own index, kTestSceneIndex.
 */
#include "app/lib/Scenes.h"

#include "app/lib/TestScene.h"
#include "game/scenes/GameScenes.h"

namespace dressup {

void RegisterScenes(engine::Engine& engine) {
    game::RegisterGameScenes(engine);
    engine.RegisterScene(kTestSceneIndex, "Test", BuildTestScene);
}

}  // namespace dressup
