#include "game/scenes/GameScenes.h"

#include "game/scenes/WardrobeScene.h"

namespace game {

namespace {

// Stands in for the loading screen until it exists: goes on to the wardrobe at once.
class OpenWardrobe : public engine::BehaviourBase<OpenWardrobe> {
  public:
    void Update() override {
        if (requested_)
            return;
        requested_ = true;
        engine::Engine::current().LoadSceneAsync(kWardrobeBuildIndex);
    }

  private:
    bool requested_ = false;
};

void BuildStartScene(engine::Scene& scene) {
    scene.CreateObject("Loading").AddComponent<OpenWardrobe>();
}

}  // namespace

void RegisterGameScenes(engine::Engine& engine) {
    engine.RegisterScene(0, "Loading", BuildStartScene);
    engine.RegisterScene(kWardrobeBuildIndex, kWardrobeSceneName, BuildWardrobeScene);
}

}  // namespace game
