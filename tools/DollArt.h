#pragma once

#include "tools/Painting.h"

namespace tools {

// Skins 01 to 04, light to dark.
inline constexpr Color kSkinTones[] = {
    {1, 0.88f, 0.8f, 1}, {0.93f, 0.71f, 0.53f, 1}, {0.72f, 0.5f, 0.33f, 1}, {0.45f, 0.3f, 0.2f, 1}};

// The doll's pictures and materials: skins with the face, eyes, make-up, tights, and every
// wearable model's pattern.
void DollPictures(Writer& w);

}  // namespace tools
