#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace game {

// An address from the settings, or the plain default when the settings name none.
inline std::string SettingOr(const std::string& key, const std::string& fallback) {
    const auto& settings = engine::Engine::current().settings;
    auto it = settings.find(key);
    return it == settings.end() || it->second.empty() ? fallback : it->second;
}

// Any large site that is always up; only whether it answers counts.
inline std::string ProbeUrl() {
    return SettingOr("probeUrl", "https://www.example.com/");
}
// The content server that tells the day number; plain http, as the server speaks.
inline std::string ContentServerUrl() {
    return "http://" + SettingOr("contentHost", "content.example.com") +
           "/content/Pelomarix/index.php";
}

}  // namespace game
