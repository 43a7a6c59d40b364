#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Texture.h"

namespace engine {

// PNG and JPEG in, PNG out. Decoded pictures have their rows from the bottom.
std::optional<Texture> DecodeImage(const std::vector<std::uint8_t>& bytes);
std::optional<Texture> DecodeImageFile(const std::string& path);
// Without alpha the file holds 24-bit RGB pixels.
std::vector<std::uint8_t> EncodePng(const Texture& texture, bool alpha = true);

}  // namespace engine
