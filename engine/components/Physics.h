#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/components/BoxCollider.h"
#include "engine/components/Ray.h"
#include "engine/scene/Transform.h"

namespace engine {

// One collider a ray met.
struct RaycastHit {
    // The collider hit.
    Ref<BoxCollider> collider;
    // The transform of the object carrying it.
    Ref<Transform> transform;
    // Where the ray enters the box, in world space.
    Vector3 point;
    // World distance from the ray's origin to the point.
    float distance = 0;
};

// Ray casts against the box colliders of the loaded scenes: enabled colliders on objects
// active in the hierarchy, no distance limit. A ray starting inside a box does not hit it.
namespace Physics {
// The nearest hit; false (and hit untouched) when there is none.
bool Raycast(const Ray& ray, RaycastHit& hit);
// Every hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray);
}  // namespace Physics

}  // namespace engine
