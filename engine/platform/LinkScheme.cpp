/*
 * Tests a link's opening characters against a prefix by lowercasing both sides.
 */
#include "engine/platform/LinkScheme.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool StartsWithScheme(std::string_view link, std::string_view prefix) {
    // std::tolower is undefined for negative char values, hence the cast.
    auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    // The size check must come first: std::equal reads prefix.size() characters from link.
    return link.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), link.begin(),
                      [&](char p, char l) { return lower(p) == lower(l); });
}

}  // namespace engine
