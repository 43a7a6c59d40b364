#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// The folders the game keeps its files in: persistent data (the store, saved pictures) and a
// cache that may be thrown away. Each is the override when one is given, else the XDG one.
class Folders {
  public:
    // Reads an environment variable; nothing when it is unset.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // The process environment.
    static std::optional<std::string> ProcessEnvironment(const std::string& name);

    // $XDG_DATA_HOME/dressup, else ~/.local/share/dressup; created when missing. Throws
    // std::runtime_error naming the folder when it cannot be created.
    static std::string PersistentData(const std::string& override = {},
                                      const Environment& env = ProcessEnvironment);
    // $XDG_CACHE_HOME/dressup, else ~/.cache/dressup; created when missing.
    static std::string TemporaryCache(const std::string& override = {},
                                      const Environment& env = ProcessEnvironment);
};

}  // namespace engine
