/*
 * Tolerant comparisons of engine vectors and colours. ExpectNear records failures itself, while
 * the Near overloads return a result for the caller to wrap in EXPECT_TRUE.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace testing_support {

// Each component within eps.
inline void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-4f) {
    // Separate checks can report up to three failures per call, each located in this header and
    // not at the caller.
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Within tolerance of each other, as an assertion that says what both were.
inline ::testing::AssertionResult Near(const engine::Vector3& actual,
                                       const engine::Vector3& expected, float tolerance = 1e-4f) {
    // Limits the straight-line distance, which is stricter than ExpectNear: 0.00008 off on every
    // axis is about 0.00014 in all and fails at the default. A NaN also fails.
    if (engine::Vector3::Distance(actual, expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// Each channel within tolerance.
inline ::testing::AssertionResult Near(const engine::Color& actual, const engine::Color& expected,
                                       float tolerance = 1e-5f) {
    // Differences are signed, hence the abs on each channel; alpha counts like the others.
    const engine::Color d = actual - expected;
    if (std::abs(d.r) <= tolerance && std::abs(d.g) <= tolerance && std::abs(d.b) <= tolerance &&
        std::abs(d.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
           << ") is not (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
           << expected.a << ")";
}

}  // namespace testing_support
