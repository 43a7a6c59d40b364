#pragma once

#include <optional>
#include <string_view>

namespace game {

// A whole decimal number, optionally signed, with blanks around it allowed; none for anything
// else, a number too large for 64 bits included.
std::optional<long long> ReadWholeNumber(std::string_view text);

}  // namespace game
