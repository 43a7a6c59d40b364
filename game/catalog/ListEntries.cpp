// What every list, panel and strip builder shares: markers, lock badges and the clones.
#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

// Needs at least one entry in colors, since the first one is read. A channel of 1.0 there becomes
// 0.65 in the rim.
Color Scrolling::RimColor() const {
    return colors.at(0) * 0.65f;
}

// Detaching comes first, so a marker parked before its panel is emptied is not destroyed along
// with the entries.
void Scrolling::ParkMarker(Transform& marker) {
    marker.SetParent(nullptr);
    marker.setPosition(selectorNeutralPosition);
}

void Scrolling::StowBuyDialog() {
    Transform& dialog = zzBuyItem->transform();
    dialog.SetParent(bottomMenu);
    dialog.setLocalPosition({0, -30, 0});
}

void Scrolling::DestroyEntries(Transform& holder) {
    // The buy dialog can hang under an entry. It is moved to the bottom menu first, or it would be
    // destroyed with the holder's children.
    if (zzBuyItem && zzBuyItem->transform().IsChildOf(holder))
        StowBuyDialog();
    for (Transform* c : holder.children())
        engine::Destroy(c->gameObject());
    // Destroying waits for the frame's end.
    holder.DetachChildren();
}

void Scrolling::PlaceOnListEntry(Transform& marker, GameObject& entry) {
    // The local position and scale are relative to the parent, so they are set only after the
    // marker hangs under the entry.
    marker.SetParent(&entry.transform());
    marker.setLocalPosition({0, 0, -1});
    marker.setLocalScale({1.5f, 1.5f, 1.5f});
}

// Places the clone at height pomPos but does not advance it, so a caller adding several entries
// must move pomPos itself. newItem refers to the latest clone afterwards.
GameObject& Scrolling::CloneIntoList(const Ref<GameObject>& item, Transform& list,
                                     const std::string& name, const engine::MaterialPtr& mat) {
    GameObject& clone = engine::Instantiate(*item, list.position(), item->transform().rotation());
    newItem = engine::RefTo(clone);
    clone.setName(name);
    clone.transform().SetParent(&list);
    clone.transform().setLocalPosition({0, pomPos, 0});
    clone.transform().setLocalScale({-1, 1, -1});
    clone.GetComponent<engine::Renderer>()->setSharedMaterial(mat);
    return clone;
}

// Stacks entries downward from colorPickerBound: with frame.y at 10 and pomPos at 2.55 the clone
// sits at 7.45, and the next one at 4.9. For a thumbnail, a panel at height 10.3 adds 1 to that.
GameObject& Scrolling::ClonePanelEntry(const Ref<GameObject>& item,
                                       const Ref<GameObject>& itemParent, bool thumbnail) {
    const Vector3 frame = colorPickerBound->position();
    Transform& panel = itemParent->transform();
    float y = frame.y - pomPos;
    // Thumbnails follow a panel that was scrolled away from its rest height.
    if (thumbnail)
        y += panel.position().y - 9.3f;
    GameObject& clone =
        engine::Instantiate(*item, {frame.x * 1.1f, y, frame.z - 5}, item->transform().rotation());
    newItem = engine::RefTo(clone);
    clone.transform().SetParent(&panel);
    pomPos += 2.55f;
    return clone;
}

// Each call adds another badge without looking for an earlier one, so call it once per locked
// entry.
void Scrolling::AddLockBadge(GameObject& entry, float scale, const Vector3& local, bool turned) {
    Transform& at = entry.transform();
    GameObject& badge = engine::Instantiate(*lockedItem, at.position(), at.rotation());
    badge.transform().SetParent(&at);
    // A purchase hides the entry's first child.
    badge.transform().SetSiblingIndex(0);
    badge.transform().setLocalPosition(local);
    badge.transform().setLocalScale({scale, scale, scale});
    if (turned)
        badge.transform().setLocalEulerAngles({0, 0, 180});
}

}  // namespace game
