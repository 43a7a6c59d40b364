#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center;
    Vector3 size;

    // Corner with the smallest coordinates.
    Vector3 min() const { return center - size * 0.5f; }
    // Corner with the largest coordinates.
    Vector3 max() const { return center + size * 0.5f; }
};

}  // namespace engine
