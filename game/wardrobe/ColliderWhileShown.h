#pragma once

#include "engine/base/Ref.h"
#include "engine/components/BoxCollider.h"
#include "engine/scene/Behaviour.h"

namespace game {

// Keeps a collider elsewhere in the scene live exactly while its own object is shown, so an
// area that only serves a hidden panel takes no rays meant for what lies behind it.
class ColliderWhileShown : public engine::BehaviourBase<ColliderWhileShown> {
  public:
    // The collider that follows this object's shown state.
    engine::Ref<engine::BoxCollider> collider;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
