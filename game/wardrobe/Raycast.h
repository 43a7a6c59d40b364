#pragma once

#include <string>

#include "engine/components/Camera.h"
#include "engine/math/Vector3.h"

namespace game {

// Name of the object whose collider the camera's ray through the screen point hits first;
// empty when nothing is hit.
std::string NameUnder(const engine::Camera& camera, const engine::Vector3& screenPoint);

}  // namespace game
