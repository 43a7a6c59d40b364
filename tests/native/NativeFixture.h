#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/native/Bindings.h"
#include "game/native/FacebookManager.h"
#include "game/native/KorvantaCMS.h"

namespace native_test {

// Stands on "Main Camera" in place of the wardrobe controller and keeps what reaches it.
class Inbox : public engine::BehaviourBase<Inbox> {
  public:
    std::vector<std::string> animInApp;
    std::vector<std::string> posted;
    int liked = 0;

    void AnimInApp(std::string text) { animInApp.push_back(std::move(text)); }
    void FacebookPosted(std::string text) { posted.push_back(std::move(text)); }
    void Liked() { ++liked; }

  protected:
    void DeclareMethods(engine::MethodTable& t) override {
        t.Method("AnimInApp", &Inbox::AnimInApp);
        t.Method("FacebookPosted", &Inbox::FacebookPosted);
        t.Method("Liked", &Inbox::Liked);
    }
};

// The iOS application's exports back to none: they belong to the native side, not to a run
// of the game.
inline void ResetNativeState() {
    game::bindings::Exported().clear();
}

}  // namespace native_test
