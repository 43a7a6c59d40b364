#pragma once

#include "engine/math/Color.h"

namespace testing_support {

// Plain colours no art uses, so a pixel of one tells which shape or entry drew it.
inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};

// The rim colour a coloured list entry's material is given.
inline constexpr engine::Color kRim{0.65f, 0.65f, 0.65f, 0.65f};

}  // namespace testing_support
