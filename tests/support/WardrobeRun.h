#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/components/BoxCollider.h"
#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/platform/standin/Recorders.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/WardrobeScene.h"
#include "game/wardrobe/Input.h"
#include "tests/support/ControllerParts.h"
#include "tests/support/FrameStep.h"
#include "tests/support/LogLines.h"
#include "tests/support/SourcePaths.h"

namespace wardrobe_test {

using engine::GameObject;
using engine::Vector3;

// The wardrobe as the game starts it, with the store and the device cameras set up first,
// and a pointer that presses and releases at screen points.
class WardrobeRun : public ::testing::Test {
  protected:
    static constexpr float kFrame = testing_support::kFrame;

    // Starts the game's scene (the wardrobe unless told) in an engine and runs its first frame.
    static void Launch(engine::Engine& e, const std::function<void(engine::Engine&)>& before = {},
                       int buildIndex = game::kWardrobeBuildIndex) {
        e.resources.setRoot(testing_support::kAssets);
        game::RegisterGameScenes(e);
        if (before)
            before(e);
        e.LoadScene(buildIndex);
        e.Step(kFrame);
    }
    void Start(const std::function<void(engine::Engine&)>& before = {}) { Launch(engine, before); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(kFrame);
    }
    testing_support::ControllerParts c() {
        return testing_support::PartsOf(
            *testing_support::ControllerOn(*engine::Find("Main Camera")));
    }
    GameObject& Active(const std::string& name) { return *engine::Find(name); }

    // Where the interface camera sees the centre of the object's collider.
    Vector3 PointOn(const std::string& name) {
        GameObject& g = Active(name);
        auto box = g.GetComponent<engine::BoxCollider>();
        Vector3 centre = g.transform().TransformPoint(box ? box->center : Vector3{});
        Vector3 p = c().stages.thisCamera->WorldToScreenPoint(centre);
        return {p.x, p.y, 0};
    }
    void PressAt(const Vector3& p) {
        engine.input.FeedPointer(p.x, p.y);
        engine.input.FeedButton(0, true);
        Frames(1);
    }
    void MoveTo(const Vector3& p) {
        engine.input.FeedPointer(p.x, p.y);
        Frames(1);
    }
    void ReleaseAt(const Vector3& p) {
        engine.input.FeedPointer(p.x, p.y);
        engine.input.FeedButton(0, false);
        Frames(1);
    }
    void Tap(const std::string& name) {
        Vector3 p = PointOn(name);
        PressAt(p);
        ReleaseAt(p);
    }
    bool Logged(const std::string& part) const { return CountLogged(part) > 0; }
    int CountLogged(const std::string& part) const {
        return testing_support::CountLogged(engine.log, part);
    }
    engine::RecordingShell& shell() {
        return static_cast<engine::RecordingShell&>(*engine.services.shell);
    }

    engine::Engine engine;
};

}  // namespace wardrobe_test
