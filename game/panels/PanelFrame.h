#pragma once

#include "engine/scene/Transform.h"

namespace game {

// Offset of a panel's first entry; each entry builder steps 2.55 on from it.
inline constexpr float kFirstPanelEntry = -6.8f;

// The colour panels' marker sits just in front of its entry.
inline void PlaceOnPanelEntry(engine::Transform& marker, engine::Transform& entry,
                              const engine::Vector3& scale) {
    marker.SetParent(&entry);
    marker.setLocalPosition({0, 0, 1});
    marker.setLocalScale(scale);
}

}  // namespace game
