#include "engine/platform/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "dressup";

fs::path HomeFolder(const Folders::Environment& env) {
    if (auto home = env("HOME"); home && !home->empty())
        return *home;
    // No HOME (started by a service manager, say): the account's home from the user database.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir)
        return found->pw_dir;
    throw std::runtime_error("Cannot find the home folder: HOME is not set");
}

// The override, else the XDG variable when it holds an absolute path (the XDG rules say a
// relative one is to be ignored), else the default under the home folder.
std::string Resolve(const char* what, const std::string& override, const char* variable,
                    const char* underHome, const Folders::Environment& env) {
    fs::path folder;
    if (!override.empty()) {
        folder = fs::absolute(override);
    } else if (auto xdg = env(variable); xdg && fs::path(*xdg).is_absolute()) {
        folder = fs::path(*xdg) / kAppFolder;
    } else {
        folder = HomeFolder(env) / underHome / kAppFolder;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder))
        throw std::runtime_error(std::string("Cannot create the ") + what + " folder " +
                                 folder.string() + ": " +
                                 (ec ? ec.message() : "a file is in the way"));
    return folder.string();
}

}  // namespace

std::optional<std::string> Folders::ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}

std::string Folders::PersistentData(const std::string& override, const Environment& env) {
    return Resolve("persistent-data", override, "XDG_DATA_HOME", ".local/share", env);
}

std::string Folders::TemporaryCache(const std::string& override, const Environment& env) {
    return Resolve("temporary-cache", override, "XDG_CACHE_HOME", ".cache", env);
}

}  // namespace engine
