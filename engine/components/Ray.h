#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A half-line from origin along direction; the direction need not be unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    // The point at distance d from the origin along the normalised direction.
    Vector3 GetPoint(float d) const { return origin + direction.normalized() * d; }
};

}  // namespace engine
