#include "game/economy/PhotoFiles.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Errors.h"

namespace game {

namespace fs = std::filesystem;

std::string PhotoPath(const std::string& folder, int number) {
    return folder + "/Screenshot" + std::to_string(number) + ".png";
}

std::string PhotoFolder(const std::string& folder) {
    // An unset folder would put photos at the root of the file system.
    if (folder.empty())
        throw engine::MissingReference("no folder for photos");
    fs::create_directories(folder);
    return folder;
}

int NextFreePhoto(const std::string& folder, int from) {
    int n = from;
    while (fs::exists(PhotoPath(folder, n)))
        ++n;
    return n;
}

void WritePhoto(const std::string& path, const std::vector<std::uint8_t>& png) {
    if (fs::exists(path))
        throw std::runtime_error("photo already there: " + path);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace game
