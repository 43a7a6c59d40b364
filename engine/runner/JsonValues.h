#pragma once

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// The snapshot's spelling of engine values: a float with the fewest digits that read back as
// the same float (0.1f shows as 0.1, not 0.10000000149011612), a colour as [r, g, b, a], a
// vector as [x, y, z].
inline nlohmann::json ToJson(float v) {
    char digits[32];
    char* end = std::to_chars(digits, digits + sizeof digits - 1, v).ptr;
    *end = '\0';
    return std::strtod(digits, nullptr);
}
inline nlohmann::json ToJson(const Color& c) {
    return {ToJson(c.r), ToJson(c.g), ToJson(c.b), ToJson(c.a)};
}
inline nlohmann::json ToJson(const Vector3& v) {
    return {ToJson(v.x), ToJson(v.y), ToJson(v.z)};
}
inline nlohmann::json ToJson(int v) {
    return v;
}
inline nlohmann::json ToJson(bool v) {
    return v;
}
inline nlohmann::json ToJson(const std::string& v) {
    return v;
}

}  // namespace engine
