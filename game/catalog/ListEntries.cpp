// What every list, panel and strip builder shares: markers, lock badges and the clones.
#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "game/catalog/ItemLists.h"
#include "game/economy/Wallet.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Outfit.h"

namespace game {

// Throws when the hair palette is empty; a channel of 0.8 becomes 0.52.
Color ItemLists::RimColor() const {
    return outfit_->colors.at(0) * 0.65f;
}

void ItemLists::DestroyEntries(Transform& holder) {
    // This has to come before the loop, while the dialog can still be recognised as a descendant
    // of the holder.
    if (wallet_->zzBuyItem && wallet_->zzBuyItem->transform().IsChildOf(holder))
        wallet_->StowBuyDialog();
    for (Transform* c : holder.children())
        engine::Destroy(c->gameObject());
    // Destroying waits for the frame's end.
    holder.DetachChildren();
}

// Reads `pomPos` but leaves moving it to the caller. The template must carry a renderer.
GameObject& ItemLists::CloneIntoList(const Ref<GameObject>& item, Transform& list,
                                     const std::string& name, const engine::MaterialPtr& mat) {
    GameObject& clone = engine::Instantiate(*item, list.position(), item->transform().rotation());
    newItem = engine::RefTo(clone);
    clone.setName(name);
    clone.transform().SetParent(&list);
    // Position and scale are local, so they are set once the list is the parent.
    clone.transform().setLocalPosition({0, pomPos, 0});
    // Flipping both x and z equals a half turn about the vertical axis.
    clone.transform().setLocalScale({-1, 1, -1});
    clone.GetComponent<engine::Renderer>()->setSharedMaterial(mat);
    return clone;
}

GameObject& ItemLists::ClonePanelEntry(const Ref<GameObject>& item,
                                       const Ref<GameObject>& itemParent, bool thumbnail) {
    const Vector3 frame = panels_->colorPickerBound->position();
    Transform& panel = itemParent->transform();
    // `pomPos` grows here, unlike in the item list, and is subtracted: with the frame at 10,
    // entries land at 10, 7.45 and 4.90. A thumbnail panel resting at 9.3 adds nothing, one
    // scrolled to 12.3 adds 3.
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

// `lockedItem` must be set before a locked entry is built.
void ItemLists::AddLockBadge(GameObject& entry, float scale, const Vector3& local, bool turned) {
    Transform& at = entry.transform();
    GameObject& badge = engine::Instantiate(*lockedItem, at.position(), at.rotation());
    badge.transform().SetParent(&at);
    // A purchase hides the entry's first child.
    badge.transform().SetSiblingIndex(0);
    // Set after parenting, so the offset and size are relative to the entry.
    badge.transform().setLocalPosition(local);
    badge.transform().setLocalScale({scale, scale, scale});
    if (turned)
        badge.transform().setLocalEulerAngles({0, 0, 180});
}

}  // namespace game
