#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

// A camera behaviour that does nothing each frame; it can name what lies under the pointer
// as the scene's main camera sees it.
class CamScript : public engine::BehaviourBase<CamScript> {
  public:
    // Name of the first collider under the gate's pointer, seen from the main camera; empty
    // when none.
    std::string RaycastFunction() const;
};

}  // namespace game
