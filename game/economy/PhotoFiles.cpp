// Photo files: numbered names in a folder, each written once as a new file of its own.
#include "game/economy/PhotoFiles.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/base/Errors.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// Writes every byte to the open file and closes it; the error number when either fails,
// else 0.
int WriteAndClose(int fd, const std::vector<std::uint8_t>& bytes) {
    int error = 0;
    for (size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n >= 0)
            done += static_cast<size_t>(n);
        else if (errno != EINTR)
            error = errno;
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

}  // namespace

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
    // A link at a name takes the name too, wherever it leads or whether it leads anywhere.
    std::error_code ec;
    while (fs::exists(fs::symlink_status(PhotoPath(folder, n), ec)))
        ++n;
    return n;
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(path, ec));
}

void WritePhoto(const std::string& path, const std::vector<std::uint8_t>& png) {
    // Created here or not at all: never a file already there, never through a link planted at
    // the name, so nothing outside the folder is written.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot create " + path + ": " + std::strerror(errno));
    if (const int error = WriteAndClose(fd, png); error != 0) {
        // Only what this call created is taken away again.
        ::unlink(path.c_str());
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
    }
}

void ReplacePhoto(const std::string& path, const std::vector<std::uint8_t>& png) {
    // A new file of our own beside it, then renamed over the name in one step.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        throw std::runtime_error("cannot write " + path);
    if (WriteAndClose(fd, png) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace game
