#pragma once

#include <string>

#include "engine/resources/Texture.h"
#include "tools/Painting.h"

namespace tools {

// The picture of an interface button, badge or marker by its picture name ("ButtonBack",
// "Coin", "Lock", ...), `size` pixels square: true when it has a picture of its own.
bool InterfacePicture(const std::string& name, int size, engine::Texture& out);
// A sign alone ("Camera", "CameraReverse", "None"), in `ink` on clear ground, for list cells.
engine::Texture SignPicture(const std::string& name, int size, Color ink);

// A round button badge in `tint` with a picture in its middle.
engine::Texture OnBadge(const engine::Texture& picture, Color tint);

}  // namespace tools
