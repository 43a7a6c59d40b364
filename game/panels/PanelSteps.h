#pragma once

#include <functional>

#include "game/data/AccessoryKinds.h"
#include "game/data/ItemKinds.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Outfit.h"

// Steps the accessory, eye and tights handlers share.
namespace game::panel_steps {

// The doll collider while a panel is open; the normal view's is remembered for camera moves.
void OpenPanelCollider(Panels& s);

// Tapping the entry whose panel is open again, with the list at rest, closes the panel:
// `close` hides it, the camera goes to `closedSlot` (7 zoomed out) and the doll collider to
// `closedSize` around `closedCenter` ((7.5, 19, 7.5) around the middle zoomed out). Any such
// second tap disarms the toggle, so the next tap opens again.
void TogglePanel(Panels& s, bool shown, int closedSlot, const Vector3& closedSize,
                 const Vector3& closedCenter, const std::function<void()>& close);

// The marker as the tile's child at local (0, 0, -1), scale 1.5; without a tile it keeps
// that place with no parent.
void PlaceOnTile(Transform& marker, const Ref<GameObject>& tile);

// Where a kind keeps its worn object and its strip marker.
struct AccessoryFields {
    Ref<GameObject> Outfit::*worn;
    Ref<Transform> Panels::*marker;
};
AccessoryFields FieldsOf(const AccessoryStripKind& kind);

}  // namespace game::panel_steps
