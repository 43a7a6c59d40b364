#pragma once

#include <map>
#include <string>

#include "engine/platform/standin/Recorders.h"

namespace dressup {

// The settings file: named values for the engine, and the canned web replies that headless
// runs answer requests from: {"web": {URL: {"body" or "bodyFile", "error", "delayFrames",
// "never"}}}, a bodyFile's path relative to the settings file.
struct Settings {
    // Every top-level key but "web"; numbers and booleans as their JSON text.
    std::map<std::string, std::string> values;
    // Canned replies by URL.
    std::map<std::string, engine::FakeWeb::Reply> web;

    // Nothing for an empty path. Throws std::runtime_error naming the file when it, or a
    // bodyFile it names, cannot be read, or it is not such JSON.
    static Settings Load(const std::string& path);
};

}  // namespace dressup
