#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {

// Routes pointer input to the interface. One is current at a time; the game switches input
// off by clearing it.
class EventSystem : public BehaviourBase<EventSystem> {
  public:
    // The event system now current, or null.
    static Ref<EventSystem> current();
    static void setCurrent(Ref<EventSystem> es);

    // Becomes current when enabled and none is.
    void OnEnable() override;
    // Stops being current when disabled.
    void OnDisable() override;
};

}  // namespace engine::ui
