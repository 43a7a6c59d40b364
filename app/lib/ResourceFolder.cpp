// Finding the resources folder, so an installed, copied or moved game still finds its art.
#include "app/lib/ResourceFolder.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace dressup {

namespace fs = std::filesystem;

// A folder named by the caller is the only one tried; a wrong name throws instead of falling back
// to the others.
std::string ResourceFolder(const std::string& override, const std::string& executable,
                           const std::string& installed, const std::string& built) {
    std::error_code ec;
    if (!override.empty()) {
        // With ec passed, a path that cannot be examined counts as not a directory instead of
        // throwing a filesystem error.
        if (!fs::is_directory(override, ec))
            throw std::runtime_error("no resources folder " + override);
        return fs::absolute(override).lexically_normal().string();
    }
    std::vector<fs::path> candidates;
    // For example /opt/bin/dressup with installed "../share/dressup" gives
    // /opt/bin/../share/dressup, which lexically_normal shortens to /opt/share/dressup.
    if (!executable.empty())
        candidates.push_back(fs::path(executable).parent_path() / installed);
    candidates.push_back(built);
    std::string looked;
    for (const fs::path& p : candidates) {
        if (fs::is_directory(p, ec))
            return p.lexically_normal().string();
        looked += (looked.empty() ? "" : " nor ") + p.lexically_normal().string();
    }
    throw std::runtime_error("cannot find the game's resources: neither " + looked +
                             " is there (name the folder with --assets DIR)");
}

std::string ResourceFolder(const std::string& override) {
    std::error_code ec;
    // If the link cannot be read, the executable is passed as empty and only the built folder is
    // tried.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ResourceFolder(override, ec ? std::string() : exe.string(), DRESSUP_INSTALLED_ASSETS,
                          DRESSUP_ASSETS_DIR);
}

}  // namespace dressup
