/*
 * Turns a screen point into an object name with one physics ray.
 */
#include "game/wardrobe/Raycast.h"

#include "engine/components/Physics.h"

namespace game {

std::string NameUnder(const engine::Camera& camera, const engine::Vector3& screenPoint) {
    engine::RaycastHit hit;
    // `hit` is read only after a successful cast.
    if (!engine::Physics::Raycast(camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0}), hit))
        return {};
    return hit.transform->name();
}

}  // namespace game
