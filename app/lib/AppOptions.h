#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace dressup {

// A command line the game cannot start with.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What the command line asks for.
struct AppOptions {
    // Run without a window, playing the script.
    bool headless = false;
    std::string script;
    // Persistent-data folder; empty takes the XDG one.
    std::string dataDir;
    // Resources folder; empty finds the installed one, else the source tree's.
    std::string assetsDir;
    // Screen size in pixels.
    int screenWidth = 1080;
    int screenHeight = 1920;
    // JSON settings file; empty for none.
    std::string settingsFile;
    // Build index of the first scene.
    int scene = 0;
    // Device cameras the stand-in offers.
    int cameras = 2;
    // Print the usage and stop.
    bool help = false;

    // Throws UsageError for an unknown option, a missing or malformed value.
    static AppOptions Parse(const std::vector<std::string>& args);
    // The options, one a line.
    static const char* Usage();
};

}  // namespace dressup
