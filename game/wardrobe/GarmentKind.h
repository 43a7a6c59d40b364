#pragma once

namespace game {

// The four garment kinds a tap wears and recolours.
enum GarmentKind { kTop = 0, kDress = 1, kPants = 2, kShoes = 3 };

}  // namespace game
