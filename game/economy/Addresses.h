#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace game {

// Any large site that is always up; only whether it answers counts.
inline std::string ProbeUrl() {
    return engine::Engine::current().Setting("probeUrl", "https://www.example.com/");
}
// The content server that tells the day number; plain http, as the server speaks.
inline std::string ContentServerUrl() {
    return "http://" + engine::Engine::current().Setting("contentHost", "content.example.com") +
           "/content/Pelomarix/index.php";
}

}  // namespace game
