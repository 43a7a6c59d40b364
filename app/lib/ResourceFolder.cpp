// Finding the resources folder, so an installed, copied or moved game still finds its art.
#include "app/lib/ResourceFolder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace dressup {

namespace fs = std::filesystem;

namespace {

// The error_code form makes a missing or unreachable path count as no resources instead of
// throwing, so the search can go on to the next candidate.
bool HoldsResources(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / kResourcesMark, ec);
}

// The folder a build's kBuildAssetsFile names; nothing when there is no such file.
fs::path BuildAssets(const fs::path& executableFolder) {
    std::ifstream in(executableFolder / kBuildAssetsFile);
    std::string line;
    // A missing file and an empty first line both end as an empty path, which the caller leaves
    // out of its candidates.
    if (!std::getline(in, line))
        return {};
    return line;
}

}  // namespace

std::string ResourceFolder(const std::string& override, const std::string& executable,
                           const std::string& installed) {
    std::error_code ec;
    // A folder named by the player is final: when it is wrong this throws and does not fall back
    // to another, which would hide the mistake.
    if (!override.empty()) {
        if (!fs::is_directory(override, ec))
            throw std::runtime_error("no resources folder " + override);
        if (!HoldsResources(override))
            throw std::runtime_error(override + " holds none of the game's resources (no " +
                                     kResourcesMark + ")");
        // Made absolute so that a later change of working directory cannot move it.
        return fs::absolute(override).lexically_normal().string();
    }
    std::vector<fs::path> candidates;
    if (!executable.empty()) {
        const fs::path folder = fs::path(executable).parent_path();
        // For /opt/game/bin/dressup and "../share/dressup-assets" this becomes
        // /opt/game/share/dressup-assets once normalized. It comes first, so an installed folder
        // wins over the build's.
        candidates.push_back(folder / installed);
        if (fs::path built = BuildAssets(folder); !built.empty())
            candidates.push_back(built);
    }
    std::string looked;
    for (const fs::path& p : candidates) {
        if (HoldsResources(p))
            return p.lexically_normal().string();
        looked += (looked.empty() ? "" : " nor ") + p.lexically_normal().string();
    }
    throw std::runtime_error(
        "cannot find the game's resources " +
        (looked.empty() ? "without the program's own folder" : "in " + looked) +
        " (name the folder with --assets DIR)");
}

std::string ResourceFolder(const std::string& override) {
    std::error_code ec;
    // On failure the executable is passed as empty, which leaves no candidates; an override still
    // works.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ResourceFolder(override, ec ? std::string() : exe.string(), DRESSUP_INSTALLED_ASSETS);
}

}  // namespace dressup
