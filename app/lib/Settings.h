#pragma once

#include <map>
#include <string>

#include "engine/platform/standin/Recorders.h"

namespace dressup {

// The settings file: named values for the engine, and the canned web replies that headless
// runs answer requests from: {"web": {URL: {"body", "error", "delayFrames", "never"}}}.
struct Settings {
    // Every top-level key but "web"; numbers and booleans as their JSON text.
    std::map<std::string, std::string> values;
    // Canned replies by URL.
    std::map<std::string, engine::FakeWeb::Reply> web;

    // Nothing for an empty path. Throws std::runtime_error naming the file when it cannot be
    // read or is not such JSON.
    static Settings Load(const std::string& path);
};

}  // namespace dressup
