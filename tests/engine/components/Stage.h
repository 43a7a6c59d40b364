/*
 * Starts an engine on an empty scene and steps it once, so a test using it only has to add objects
 * and read them back.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "tests/support/Approx.h"
#include "tests/support/FrameStep.h"

namespace engine_test {

// A running engine with an empty active scene to build test objects in.
struct Stage {
    static constexpr float kFrame = testing_support::kFrame;

    Stage() {
        eng.RegisterScene(0, "Test", [](engine::Scene&) {});
        eng.LoadScene(0);
        eng.Step(kFrame);
    }

    // The position is set after parenting and is local, so the parent's scale and place apply to
    // it.
    engine::GameObject& Make(const std::string& name, engine::Transform* parent = nullptr,
                             const engine::Vector3& localPosition = {}) {
        engine::GameObject& go = eng.activeScene()->CreateObject(name, parent);
        go.transform().setLocalPosition(localPosition);
        return go;
    }

    engine::Engine eng;
};

using testing_support::Near;

}  // namespace engine_test
