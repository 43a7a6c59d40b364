#pragma once

namespace testing_support {

// A phone screen in pixels; the game is played upright.
struct Phone {
    int width, height;
};

// The screen the play-through scripts are written for.
inline constexpr Phone kPhone{540, 960};

}  // namespace testing_support
