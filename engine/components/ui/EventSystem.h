#pragma once

#include "engine/base/Ref.h"
#include "engine/components/ui/Button.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {

// Routes pointer input to the interface: while current, a press and a release on the same
// button (the first thing the main camera's ray meets there) click it. One is current at a
// time; the game switches input off by clearing it.
class EventSystem : public BehaviourBase<EventSystem> {
  public:
    // The event system now current, or null.
    static Ref<EventSystem> current();
    static void setCurrent(Ref<EventSystem> es);

    // Becomes current when enabled and none is.
    void OnEnable() override;
    // Stops being current when disabled, and forgets a press.
    void OnDisable() override;
    // Watches the pointer's presses and releases.
    void Update() override;

    // The button the main camera's ray meets first at the screen point when it takes taps,
    // else null.
    static Ref<Button> ButtonAt(const Vector3& screenPoint);

  private:
    Ref<Button> pressed_;
};

}  // namespace engine::ui
