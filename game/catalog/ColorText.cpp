/*
 * Turns colours into text with three decimals per channel and reads such text back, independent of
 * the locale. Reading goes from ReadColorText, which strips the wrapper, through ReadColorPieces,
 * which splits at commas, to ReadNumber; a failure at any step comes back as an empty optional. A
 * round trip keeps three decimals, so 0.12345 returns as 0.123.
 */
#include "game/catalog/ColorText.h"

#include <charconv>
#include <cmath>

#include "game/catalog/NameText.h"

namespace game {

namespace {

// to_chars never looks at the locale, unlike printf and streams.
void AppendChannel(std::string& out, float v) {
    // The longest finite float takes 44 characters: sign, 39 digits, point and three decimals.
    char buf[64];
    auto res =
        std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, 3);
    out.append(buf, res.ptr);
}

}  // namespace

std::string ColorText(const engine::Color& c) {
    std::string out = "RGBA(";
    const float channels[] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            out += ", ";
        AppendChannel(out, channels[i]);
    }
    out += ')';
    return out;
}

std::optional<float> ReadNumber(std::string_view text) {
    std::string_view s = Trim(text);
    // from_chars takes a minus sign but not a plus sign.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // Without this check "+-1" would read as -1.
        if (!s.empty() && (s.front() == '+' || s.front() == '-'))
            return std::nullopt;
    }
    float v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // The whole text must be used up, so "0.5f" fails. from_chars accepts "inf" and "nan", which
    // the last test turns away.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<engine::Color> ReadColorPieces(std::string_view col) {
    float channels[4];
    for (int i = 0; i < 4; ++i) {
        const size_t comma = col.find(',');
        if (comma == std::string_view::npos && i < 3)
            return std::nullopt;
        std::optional<float> v = ReadNumber(col.substr(0, comma));
        if (!v)
            return std::nullopt;
        channels[i] = *v;
        col.remove_prefix(comma == std::string_view::npos ? col.size() : comma + 1);
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<engine::Color> ReadColorText(std::string_view text) {
    // Exactly six characters leave an empty middle, which then fails as a number.
    if (text.size() < 6)
        return std::nullopt;
    return ReadColorPieces(text.substr(5, text.size() - 6));
}

}  // namespace game
