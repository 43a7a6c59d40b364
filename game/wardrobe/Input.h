#pragma once

#include <vector>

#include "engine/components/ui/EventSystem.h"
#include "engine/input/PlatformInput.h"
#include "engine/scene/Behaviour.h"

namespace game {

// The one door through which the game reads pointer, touch and key input. While blocked,
// nothing is pressed, there are no touches and the pointer is parked far off screen so rays
// hit nothing; the fifth release of the asked key lifts the block.
class Input : public engine::BehaviourBase<Input> {
  public:
    // Process-wide state, as the game keeps it.
    static inline engine::Ref<engine::ui::EventSystem> last;
    static inline engine::Vector3 acceleration;
    static inline const engine::Vector3 outsite{-55555, 555555, 55555};
    static inline engine::Vector3 mousePosition;
    static inline bool overRideNeeded = false;
    static inline int touchCount = 0;
    // Null while blocked.
    static inline const std::vector<engine::Touch>* touches = nullptr;
    static inline int deviceOrientation = 0;
    static inline int c = 0;

    // Back to the values at class initialisation (a new run of the game).
    static void ResetState();

    static bool GetKeyUp(int key);
    static bool GetKey(int key);
    static bool GetKeyDown(int key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static float GetAxis(const std::string& axis);
    // All-zero while blocked, whatever the index.
    static engine::Touch GetTouch(int index);
    static void TurnOffUserInteraction();
    static void TurnOnUserInteraction();

    // The platform's multi-touch switch.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool on);

    void Awake() override;
    // Refreshes the copies once per frame, before any late update reads them.
    void Update() override;

  private:
    static inline bool multiTouch_ = false;
};

}  // namespace game
