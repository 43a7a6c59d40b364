#pragma once

#include <filesystem>

namespace tools {

// The game's sounds as short WAV files under "Sounds/" in the resources folder, named after the
// sources that play them: "click" and "shutter".
void WritePlaceholderSounds(const std::filesystem::path& root);

}  // namespace tools
