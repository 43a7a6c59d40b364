#include "game/economy/WholeNumber.h"

#include <charconv>

#include "game/catalog/NameText.h"

namespace game {

std::optional<long long> ReadWholeNumber(std::string_view text) {
    std::string_view s = Trim(text);
    // from_chars takes a minus sign but not a plus sign.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-')
            return std::nullopt;
    }
    long long v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

}  // namespace game
