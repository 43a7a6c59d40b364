#pragma once

#include "tools/Painting.h"

namespace tools {

// The doll's pictures and materials: skins with the face, eyes, make-up, tights, and every
// wearable model's pattern.
void DollPictures(Writer& w);

}  // namespace tools
