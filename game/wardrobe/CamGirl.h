#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

// The doll-view camera: turns the doll under one finger and pinches and pans in the pose
// stage.
class CamGirl : public engine::BehaviourBase<CamGirl> {
  public:
    // The doll is being turned by the current drag.
    bool rotateDoll = false;
};

}  // namespace game
