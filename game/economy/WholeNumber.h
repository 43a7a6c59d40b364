#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// A whole decimal number, optionally signed, with blanks around it allowed; none for anything
// else, a number too large for 64 bits included.
std::optional<long long> ReadWholeNumber(std::string_view text);

// The same form of any length, as the nearest double; what a coin label may show.
std::optional<double> ReadWholeAmount(std::string_view text);

// The value rounded to the nearest whole number, ties to even, in plain decimal digits
// (no exponent, no sign on zero), however large it is.
std::string RoundedText(double value);

}  // namespace game
