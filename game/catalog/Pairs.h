#pragma once

#include <string>
#include <string_view>

namespace game {

// Shoes and bracelets are worn as two doll objects; the right one's name has "R" at a fixed
// place and the left twin's has "L" there.
inline constexpr size_t kShoeSideAt = 8;       // "obuca13_R_fin_sk"
inline constexpr size_t kBraceletSideAt = 12;  // "Narukvica05_R_fin_sk"

// The left twin's name; empty when the name is too short to have the side letter.
std::string LeftTwinName(std::string_view right, size_t sideAt);

}  // namespace game
