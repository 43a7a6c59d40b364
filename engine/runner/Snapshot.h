#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

// The game as JSON, for scripts and tests: "frame", "time", "scene", "controller" (the fields
// of the first Inspectable behaviour), "objects" (every object depth-first in child order),
// "store", "host", "urls", "sounds" and "log".
nlohmann::json TakeSnapshot(const Engine& engine);

}  // namespace engine
