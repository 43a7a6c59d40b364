#pragma once

#include <filesystem>

namespace tools {

// The game's icon, "AppIcon.png" in the resources folder: the window shows it, and the install
// puts it beside the desktop entry.
void WriteAppIcon(const std::filesystem::path& root);

}  // namespace tools
