#pragma once

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/components/Animation.h"
#include "engine/components/Animator.h"
#include "engine/components/BoxCollider.h"
#include "engine/components/Renderer.h"
#include "engine/components/TextMesh.h"
#include "engine/core/Engine.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/WardrobeScene.h"
#include "game/wardrobe/Input.h"
#include "tests/support/WardrobeRun.h"

namespace scene_test {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using testing_support::kAssets;

// The wardrobe scene loaded as the game loads it and run for one frame. Which objects were
// active while the scene was built is kept, since the controller finds objects by name
// then, before its start-up hides many of them.
class LoadedWardrobeFixture : public wardrobe_test::WardrobeRun {
  protected:
    void SetUp() override {
        Start([this](engine::Engine& e) {
            e.RegisterScene(game::kWardrobeBuildIndex, game::kWardrobeSceneName,
                            [this](engine::Scene& s) {
                                game::BuildWardrobeScene(s);
                                engine.ForEachObject([this](GameObject& g) {
                                    if (g.activeInHierarchy())
                                        activeWhenBuilt.insert(g.name());
                                });
                            });
        });
    }

    // The one object of that name, active or not.
    GameObject& Named(const std::string& name) {
        std::vector<GameObject*> found;
        engine.ForEachObject([&](GameObject& g) {
            if (g.name() == name)
                found.push_back(&g);
        });
        if (found.size() != 1)
            throw std::runtime_error(std::to_string(found.size()) + " objects named " + name);
        return *found[0];
    }
    GameObject& Child(const std::string& parent, int index) {
        return Named(parent).transform().GetChild(index).gameObject();
    }
    testing_support::ControllerParts controller() { return c(); }
    GameObject& doll() { return *controller().outfit.doll; }

    std::set<std::string> activeWhenBuilt;
};

// What an object must carry for the code that uses it.
enum Need : unsigned {
    kRenderer = 1,
    kCollider = 2,
    kTextMesh = 4,
    kAnimation = 8,
    kAnimator = 16,
    kNoCollider = 32,
    kFound = 64,  // found by name when the controller wakes: active then
};

inline ::testing::AssertionResult Carries(GameObject& g, unsigned need) {
    auto fail = [&](const char* what) {
        return ::testing::AssertionFailure() << g.path() << " " << what;
    };
    if ((need & kRenderer) && !g.GetComponent<engine::Renderer>())
        return fail("has no renderer");
    if ((need & kCollider) && !g.GetComponent<engine::BoxCollider>())
        return fail("has no collider");
    if ((need & kNoCollider) && g.GetComponent<engine::BoxCollider>())
        return fail("has a collider that would take its entry's taps");
    if ((need & kTextMesh) && !g.GetComponent<engine::TextMesh>())
        return fail("has no text mesh");
    if ((need & kAnimation) && !g.GetComponent<engine::Animation>())
        return fail("has no animation");
    if ((need & kAnimator) && !g.GetComponent<engine::Animator>())
        return fail("has no animator");
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                       float tolerance = 1e-4f) {
    if (Vector3::Distance(actual, expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace scene_test
