/*
 * Gives each test its own engine, loads a scene whose builder adds nothing, and advances it in
 * fixed steps of kFrame.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/FrameStep.h"
#include "tests/support/LogLines.h"

namespace testing_support {

// An engine with an empty active scene, stepped at the headless rate.
class EngineFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = testing_support::kFrame;

    // An override must call this before using scene() or Make, which dereference the active scene
    // without a check.
    void SetUp() override {
        engine.RegisterScene(0, "Test", [](engine::Scene&) {});
        engine.LoadScene(0);
        engine.Step(kFrame);
    }
    engine::Scene& scene() { return *engine.activeScene(); }
    engine::GameObject& Make(const std::string& name, engine::Transform* parent = nullptr) {
        return scene().CreateObject(name, parent);
    }
    // Frames(30) steps through about one second of game time, 30 times 1/30.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(kFrame);
    }
    bool Logged(const std::string& part) const { return CountLogged(engine.log, part) > 0; }

    engine::Engine engine;
};

}  // namespace testing_support
