#pragma once

#include <string>

namespace dressup {

// Where the game's resources are: the folder named by --assets when given; else the installed
// one beside the executable (bin/dressup finds share/dressup); else the source tree's assets
// folder the build was made from, so a build runs where it was built. Throws
// std::runtime_error naming the folders it looked in when none is there.
std::string ResourceFolder(const std::string& override, const std::string& executable,
                           const std::string& installed, const std::string& built);

// The same with this program's executable and the folders compiled into it.
std::string ResourceFolder(const std::string& override);

}  // namespace dressup
