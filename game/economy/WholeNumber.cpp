// Whole numbers as the game reads and shows them: credits, card coins, the coin label.
#include "game/economy/WholeNumber.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "game/catalog/NameText.h"

namespace game {

namespace {

// The text without blanks around it and without a leading "+", which from_chars does not
// take; none when what is left is not an optional "-" and digits.
std::optional<std::string_view> Digits(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-')
            return std::nullopt;
    }
    const std::string_view digits = !s.empty() && s.front() == '-' ? s.substr(1) : s;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return s;
}

// The digits read whole as a T; none when they do not fit or are no whole number.
template <class T>
std::optional<T> ReadDigits(std::string_view text) {
    std::optional<std::string_view> s = Digits(text);
    if (!s)
        return std::nullopt;
    T v = 0;
    auto res = std::from_chars(s->data(), s->data() + s->size(), v);
    if (res.ec != std::errc() || res.ptr != s->data() + s->size())
        return std::nullopt;
    return v;
}

}  // namespace

std::optional<long long> ReadWholeNumber(std::string_view text) {
    return ReadDigits<long long>(text);
}

std::optional<double> ReadWholeAmount(std::string_view text) {
    return ReadDigits<double>(text);
}

std::string RoundedText(double value) {
    // Adding zero turns a negative zero into zero.
    const double rounded = std::nearbyint(value) + 0.0;
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", rounded);
    return buf;
}

}  // namespace game
