#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// The snapshot's spelling of engine values: a colour as [r, g, b, a], a vector as [x, y, z].
inline nlohmann::json ToJson(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
inline nlohmann::json ToJson(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline nlohmann::json ToJson(int v) {
    return v;
}
inline nlohmann::json ToJson(float v) {
    return v;
}
inline nlohmann::json ToJson(bool v) {
    return v;
}
inline nlohmann::json ToJson(const std::string& v) {
    return v;
}

}  // namespace engine
