#pragma once

namespace testing_support {

// One frame at the game's thirty a second: the step every test engine is driven by.
inline constexpr float kFrame = 1.0f / 30;

}  // namespace testing_support
