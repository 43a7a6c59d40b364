#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

// Switches its own object's collider on when a scene animation or control asks for it.
class EnableCollider : public engine::BehaviourBase<EnableCollider> {
  public:
    void enableCollider();

  protected:
    void DeclareMethods(engine::MethodTable& t) override;
};

}  // namespace game
