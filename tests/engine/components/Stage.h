#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"

namespace engine_test {

// A running engine with an empty active scene to build test objects in.
struct Stage {
    static constexpr float kFrame = 1.0f / 30;

    Stage() {
        eng.RegisterScene(0, "Test", [](engine::Scene&) {});
        eng.LoadScene(0);
        eng.Step(kFrame);
    }

    engine::GameObject& Make(const std::string& name, engine::Transform* parent = nullptr,
                             const engine::Vector3& localPosition = {}) {
        engine::GameObject& go = eng.activeScene()->CreateObject(name, parent);
        go.transform().setLocalPosition(localPosition);
        return go;
    }

    engine::Engine eng;
};

inline ::testing::AssertionResult Near(const engine::Vector3& actual,
                                       const engine::Vector3& expected, float tolerance = 1e-4f) {
    if (engine::Vector3::Distance(actual, expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace engine_test
