#pragma once

#include <string_view>

namespace game {

// The strip builder of an accessory kind entry; empty for any other name.
std::string_view StripBuilderFor(std::string_view name);

}  // namespace game
