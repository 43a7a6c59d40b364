#pragma once

#include <optional>
#include <string_view>

namespace game {

// Small text rules for reading entry names back.

inline bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}
inline bool Contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// The characters from `pos` on, `count` of them; none when the name is too short, so a
// fixed-position read of a short name is no match instead of an out-of-range read.
inline std::optional<std::string_view> FixedRead(std::string_view s, size_t pos, size_t count) {
    if (pos > s.size() || s.size() - pos < count)
        return std::nullopt;
    return s.substr(pos, count);
}
// The character at `pos`, or none.
inline std::optional<char> CharAt(std::string_view s, size_t pos) {
    if (pos >= s.size())
        return std::nullopt;
    return s[pos];
}

// The part of a name from the first `open` to the last `close`; none without `open`, or when
// no `close` follows it, rather than reading outside the name.
inline std::optional<std::string_view> MarkedPart(std::string_view name, std::string_view open,
                                                  char close) {
    const size_t at = name.find(open);
    if (at == std::string_view::npos)
        return std::nullopt;
    const size_t from = at + open.size();
    const size_t to = name.rfind(close);
    if (to == std::string_view::npos || to < from)
        return std::nullopt;
    return name.substr(from, to - from);
}

// Without blanks at either end.
inline std::string_view Trim(std::string_view s) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace game
