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
    // The gate's copies and switches, kept for the whole run of the program: a new engine is a
    // new run and starts from these values.
    struct State {
        engine::Ref<engine::ui::EventSystem> last;
        engine::Vector3 acceleration;
        engine::Vector3 mousePosition;
        bool overRideNeeded = false;
        int touchCount = 0;
        // Null while blocked.
        const std::vector<engine::Touch>* touches = nullptr;
        int deviceOrientation = 0;
        int c = 0;
        // Read and set through multiTouchEnabled.
        bool multiTouch = false;
    };
    static State& state();
    static inline const engine::Vector3 outsite{-55555, 555555, 55555};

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
};

}  // namespace game
