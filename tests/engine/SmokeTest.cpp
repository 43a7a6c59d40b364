/*
 * Steps a bare engine once and expects one counted frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

TEST(Smoke, EngineStarts) {
    engine::Engine e;
    e.Step(1.0f / 30);
    EXPECT_EQ(e.frameCount(), 1);
}
