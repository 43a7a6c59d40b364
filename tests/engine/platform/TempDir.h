#pragma once

#include <filesystem>
#include <string>

namespace engine::test {

// A new folder under the system's temporary folder, removed with all it holds at the end.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A path inside the folder.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

    // Whole-file reads and writes, byte for byte.
    static std::string Read(const std::filesystem::path& file);
    static void Write(const std::filesystem::path& file, const std::string& bytes);

  private:
    std::filesystem::path path_;
};

}  // namespace engine::test
