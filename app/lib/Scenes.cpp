#include "app/lib/Scenes.h"

#include "app/lib/TestScene.h"

namespace dressup {

void RegisterScenes(engine::Engine& engine) {
    // The loading and wardrobe scenes take these places once they are built.
    engine.RegisterScene(0, "Test", BuildTestScene);
}

}  // namespace dressup
