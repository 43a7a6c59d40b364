#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// A box that ray casts hit, given in the object's local space.
class BoxCollider final : public ClonedComponent<BoxCollider> {
  public:
    // Centre of the box in local space.
    Vector3 center{0, 0, 0};
    // Edge lengths in local space.
    Vector3 size{1, 1, 1};
    // Ray casts skip a disabled collider.
    bool enabled = true;
};

}  // namespace engine
