// The same item tapped twice closes its colour panel, unless the list is still coasting up.
#include "game/wardrobe/PickingTables.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

namespace {

// Above this the list is still moving upward, so the tap was most likely a fling's end.
constexpr float kRestingForce = 0.05f;

}  // namespace

void Scrolling::PanelToggle(const PanelToggleRule& rule) {
    GameObject& frame = colorPickerBound->gameObject();
    if (!frame.activeSelf() || selectedItemName != previousItemName) {
        previousItemName = selectedItemName;
        return;
    }
    if (force <= kRestingForce) {
        frame.SetActive(false);
        if (rule.empty)
            DeleteChilds2(rule.panel);
        rule.panel->SetActive(false);
        camMove = zoomedOutOnClick ? kZoomedClosedSlot : rule.closedSlot;
        dollCollider->size = zoomedOutOnClick ? Vector3{7.5f, 19, 7.5f} : Vector3{6.5f, 19, 3.5f};
        dollCollider->center = zoomedOutOnClick ? Vector3{0, 0, 0} : Vector3{-1, 0, 0};
    }
    previousItemName.clear();
}

}  // namespace game
