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
    // Headless, the screen's size in pixels; with a window, the window's first size.
    int screenWidth = 1080;
    int screenHeight = 1920;
    // Whether --screen gave the size; else the window opens at its own default.
    bool screenGiven = false;
    // JSON settings file; empty for none.
    std::string settingsFile;
    // Build index of the first scene.
    int scene = 0;
    // Device cameras the stand-in offers.
    int cameras = 2;
    // Print the usage, or the version, and stop.
    bool help = false;
    bool version = false;

    // Throws UsageError for an unknown option, a missing or malformed value, and an option of
    // headless runs without --headless.
    static AppOptions Parse(const std::vector<std::string>& args);
    // The options, one a line, with where each applies.
    static const char* Usage();
    // "dressup" and the version.
    static std::string Version();
};

}  // namespace dressup
