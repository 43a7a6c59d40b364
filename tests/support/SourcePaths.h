#pragma once

#include <string>

namespace testing_support {

// The game's resources in the source tree.
inline const std::string kAssets = DRESSUP_SOURCE_DIR "/assets";
// The pictures and hashes the renderer's output is checked against.
inline const std::string kRenderReferences = DRESSUP_SOURCE_DIR "/tests/engine/render/references";

}  // namespace testing_support
