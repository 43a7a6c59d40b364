#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "tests/support/Approx.h"

using namespace engine;
using testing_support::ExpectNear;

namespace {}  // namespace

TEST(Euler, AppliesZThenXThenY) {
    // Each row: Euler angles, a vector, where it must land.
    struct Case {
        Vector3 euler, in, out;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // yaw turns forward to the right
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // pitch turns forward down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // roll turns right to up
        // z first, then x, then y: right -> up (z) -> forward (x) -> right (y)
        {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
        {{90, 90, 90}, {0, 1, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases)
        ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
}

TEST(Euler, ReadsBackInZeroTo360) {
    struct Case {
        Vector3 set, read;
    };
    const Case cases[] = {
        {{0, 0, -105}, {0, 0, 255}},  {{0, -105, 0}, {0, 255, 0}}, {{-30, 0, 0}, {330, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}}, {{0, 360, 0}, {0, 0, 0}},    {{0, 450, 0}, {0, 90, 0}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.set).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            float d = std::fabs(e[i] - c.read[i]);
            EXPECT_LT(std::min(d, 360.0f - d), 1e-2f) << "axis " << i;
        }
    }
}

TEST(Equality, VectorsAndColoursUseTheSquaredThreshold) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000009f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.00002f));
    EXPECT_TRUE(Color(1, 1, 1, 1) == Color(1, 1, 1, 1.000009f));
    // Alpha counts.
    EXPECT_FALSE(Color(1, 1, 1, 1) == Color(1, 1, 1, 0.5f));
    EXPECT_TRUE(Color(0, 0, 0, 0) != Color(0, 0, 0, 0.01f));
    // Never clamped.
    Color c = Color(0.8f, 0.8f, 0.8f, 1) * 1.5f;
    EXPECT_FLOAT_EQ(c.r, 1.2f);
}

TEST(Rounding, TiesGoToEven) {
    struct Case {
        float in, out;
    };
    const Case cases[] = {{499.5f, 500}, {500.5f, 500}, {501.5f, 502}, {0.5f, 0},
                          {1.5f, 2},     {-0.5f, 0},    {499.4f, 499}, {500.6f, 501}};
    for (const auto& c : cases)
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
}

TEST(FloatArithmetic, FiftyStepsOfTwoHundredthsStayBelowOne) {
    float t = 0;
    int steps = 0;
    while (t < 1.0f) {
        t += 0.02f;
        ++steps;
    }
    // In float32 fifty additions fall just short of 1, so a blend takes 51 frames.
    EXPECT_EQ(steps, 51);
}

TEST(Lerp, ClampsAndTakesTheNearerHemisphere) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
    Quaternion a = Quaternion::Euler(0, 10, 0);
    Quaternion b = Quaternion::Euler(0, 350, 0);
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    // Halfway between 10 and 350 through 0, whichever sign b has.
    for (const Quaternion& q : {b, negB}) {
        Vector3 mid = Quaternion::Lerp(a, q, 0.5f) * Vector3::forward();
        ExpectNear(mid, {0, 0, 1}, 1e-3f);
    }
}
