/*
 * Sets the doll's collider for an open panel, decides whether a repeated tap closes it, and hangs
 * a marker on a tile. TogglePanel compares the selected and previous names, so the selected one
 * must be current before the call. On closing it overwrites camMove and the collider, so callers
 * set their open values first.
 */
#include "game/panels/PanelSteps.h"

#include "engine/base/Errors.h"
#include "engine/base/Ref.h"
#include "engine/components/BoxCollider.h"
#include "game/wardrobe/Gesture.h"
#include "game/wardrobe/Stages.h"

namespace game::panel_steps {

namespace {

constexpr float kAtRest = 0.05f;

}  // namespace

void OpenPanelCollider(Panels& s) {
    engine::BoxCollider& box = *s.stages_->dollCollider;
    if (s.stages_->zoomedOutOnClick) {
        box.size = {6.5f, 19, 6.5f};
        box.center = Vector3::zero();
        return;
    }
    // The chained assignments also record the open collider; the zoomed branch leaves the recorded
    // one alone.
    box.size = s.stages_->lastColliderSize2 = {2.5f, 19, 2.5f};
    box.center = s.stages_->lastColliderCenter2 = Vector3::zero();
}

void TogglePanel(Panels& s, bool shown, int closedSlot, const Vector3& closedSize,
                 const Vector3& closedCenter, const std::function<void()>& close) {
    if (!shown || s.gesture_->selectedItemName != s.gesture_->previousItemName) {
        s.gesture_->previousItemName = s.gesture_->selectedItemName;
        return;
    }
    // A tap while the list still coasts upward leaves the panel open.
    if (s.gesture_->force <= kAtRest) {
        close();
        engine::BoxCollider& box = *s.stages_->dollCollider;
        if (s.stages_->zoomedOutOnClick) {
            s.stages_->camMove = kZoomedClosedSlot;
            box.size = kZoomedClosedCollider;
            box.center = Vector3::zero();
        } else {
            s.stages_->camMove = closedSlot;
            box.size = closedSize;
            box.center = closedCenter;
        }
    }
    // Cleared even if the panel stayed open, so the next tap on the same item counts as a first.
    s.gesture_->previousItemName.clear();
}

// A null tile detaches the marker, and its local position then counts from the scene root.
void PlaceOnTile(Transform& marker, const Ref<GameObject>& tile) {
    marker.SetParent(tile ? &tile->transform() : nullptr);
    marker.setLocalPosition({0, 0, -1});
    marker.setLocalScale({1.5f, 1.5f, 1.5f});
}

AccessoryFields FieldsOf(const AccessoryStripKind& kind) {
    const ItemKindRow& row = KindRow(kind.kind.item);
    return {row.worn, row.marker};
}

}  // namespace game::panel_steps
