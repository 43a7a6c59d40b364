#pragma once

#include <string_view>

namespace engine {

// The link starts with the prefix ("https://", "mailto:"), the letters of its scheme in any
// case: "HTTPS://" names the same scheme as "https://".
bool StartsWithScheme(std::string_view link, std::string_view prefix);

}  // namespace engine
