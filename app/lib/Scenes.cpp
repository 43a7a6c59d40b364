#include "app/lib/Scenes.h"

#include "app/lib/TestScene.h"
#include "game/scenes/GameScenes.h"
#include "game/wardrobe/Input.h"

namespace dressup {

void RegisterScenes(engine::Engine& engine) {
    // A new run of the game starts with the input gate as the process first sees it.
    game::Input::ResetState();
    game::RegisterGameScenes(engine);
    engine.RegisterScene(kTestSceneIndex, "Test", BuildTestScene);
}

}  // namespace dressup
