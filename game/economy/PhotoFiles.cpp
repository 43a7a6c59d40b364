#include "game/economy/PhotoFiles.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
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

void ReplacePhoto(const std::string& path, const std::vector<std::uint8_t>& png) {
    // A new file of our own beside it, then renamed over the name in one step.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        throw std::runtime_error("cannot write " + path);
    size_t done = 0;
    while (done < png.size()) {
        const ssize_t n = ::write(fd, png.data() + done, png.size() - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    const bool closed = ::close(fd) == 0;
    if (done < png.size() || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace game
