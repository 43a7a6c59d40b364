#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace game {

// "RGBA(" and the four channels with a full stop and exactly three decimals, ", " between,
// then ")", whatever the machine's locale: texture flags already stored on players' devices
// hold this text, so its form never changes.
std::string ColorText(const engine::Color& c);

// Reads the inside of a colour text ("0.500, 0.250, 1.000, 1.000"): split at ",", the first
// four pieces as numbers with blanks around them allowed, later pieces ignored. None when a
// piece is missing or is not a finite number; values are not clamped.
std::optional<engine::Color> ReadColorPieces(std::string_view col);

// Reads a whole colour text: the first five characters ("RGBA(") and the last (")") dropped.
std::optional<engine::Color> ReadColorText(std::string_view text);

// A decimal number with blanks around it, read the same under any locale.
std::optional<float> ReadNumber(std::string_view text);

}  // namespace game
