#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game {

// Hair palette: entry 0 white, 1..11 the free hair colours.
std::vector<engine::Color> HairPalette();
// Garment palette, 27 colours.
std::vector<engine::Color> GarmentPalette();
// Doll-view camera position per camera slot (0..13).
std::vector<engine::Vector3> CameraPositions();

}  // namespace game
