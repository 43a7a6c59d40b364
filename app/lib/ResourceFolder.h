#pragma once

#include <string>

namespace dressup {

// The file beside a build's executables that names the source tree's resources folder; an
// installed game has none.
inline constexpr const char* kBuildAssetsFile = "assets.path";
// A file every resources folder holds; a folder without it holds something else.
inline constexpr const char* kResourcesMark = "AppIcon.png";

// Where the game's resources are: the folder named by --assets when given; else the installed
// one beside the executable (`installed`, relative to the executable's folder: bin/dressup
// finds share/dressup-assets); else the folder named by kBuildAssetsFile beside the executable,
// so a build runs where it was built. Throws std::runtime_error naming the folders it looked in
// when none is there, or when the one named holds no resources of the game.
std::string ResourceFolder(const std::string& override, const std::string& executable,
                           const std::string& installed);

// The same with this program's executable and the installed folder compiled into it.
std::string ResourceFolder(const std::string& override);

}  // namespace dressup
