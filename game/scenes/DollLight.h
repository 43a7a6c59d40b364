#pragma once

// The light on the doll: a sun from above, in front and to its right, and the ambient light
// the sides turned away keep. The wardrobe and the art tool's pictures of the items share it.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game::scenes {

inline constexpr engine::Vector3 kSunEuler{35, 25, 0};
inline constexpr float kSunIntensity = 0.6f;
inline constexpr engine::Color kDollAmbient{0.55f, 0.55f, 0.55f, 1};

}  // namespace game::scenes
