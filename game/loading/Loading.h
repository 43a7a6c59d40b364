#pragma once

#include <string>
#include <vector>

#include "engine/base/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace game {

// The first screen: fits its picture to a 10:16 frame, cycles the tips and loads the
// wardrobe in the background.
class Loading : public engine::BehaviourBase<Loading> {
  public:
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> messages;
    engine::Ref<engine::GameObject> obj;
    std::vector<std::string> tekstovi;

    void Start() override;
    engine::Routine LoadNextLevel();
    engine::Routine poruke();
    // A native reward reported before the wardrobe stands is kept in the store and paid
    // when the wardrobe starts.
    void GiveReward(const std::string& amount);
    // Coins the store refused get one more try as the screen goes.
    void OnDestroy() override;

  protected:
    void DeclareMethods(engine::MethodTable& t) override;
};

}  // namespace game
