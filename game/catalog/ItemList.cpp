// Entries of the item list and their lock state.
#include "engine/core/Engine.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/NameText.h"
#include "game/catalog/UnlockList.h"
#include "game/data/ItemKinds.h"

namespace game {

namespace {

constexpr float kListBadgeScale = 0.5f;
constexpr Vector3 kListBadgeAt{-0.25f, -0.25f, 1};

}  // namespace

void ItemLists::LoadItems(const Ref<GameObject>& item, const std::string& cathegory,
                          const std::string& index, const engine::MaterialPtr& mat,
                          const std::string& condition, const std::string& regularIndex) {
    // The clone is placed at the current `pomPos`, so the step down comes after it: starting from
    // 0, entries sit at 0, -1.78 and -3.56.
    GameObject& entry =
        CloneIntoList(item, hairScrollerHolder->transform(), cathegory + index, mat);
    pomPos -= 1.78f;
    // Every path below sets `condition`, so a value copied from the template does not survive.
    ItemProperties& props = EntryProperties(entry);
    props.regIndex = regularIndex;

    const engine::KeyValueStore& store = engine::PlayerPrefs::store();
    const char* list = KindUnlockList(cathegory);
    if (cathegory == KindRow(ItemKind::Makeup).prefix) {
        props.condition = condition;
        if (store.HasKey(list)) {
            // Makeup is looked up by the first two characters of its index, "07_b" as "07"; a
            // shorter index matches nothing and keeps the given condition.
            auto id = FixedRead(index, 0, 2);
            if (id && UnlockListHas(store.GetString(list), *id)) {
                props.condition = "unlocked";
                return;
            }
            if (IsLocked(props.condition))
                AddLockBadge(entry, 1.05f, {0, 0, 1}, false);
            return;
        }
    } else if (list) {
        props.condition = condition;
        // Here the purchase id is `regularIndex`, not the index shown in the entry's name.
        if (StoredUnlockListHas(store, list, regularIndex)) {
            props.condition = "unlocked";
            return;
        }
    } else if (store.HasKey(entry.name())) {
        // Categories without a list keep an integer under the entry's own name.
        props.condition = store.GetInt(entry.name()) == 1 ? "unlocked" : "";
    } else {
        props.condition = condition;
    }
    // "locked99" gets a badge too, as only the start of the text counts; "unlocked" does not begin
    // with "locked" and gets none.
    if (IsLocked(props.condition))
        AddLockBadge(entry, kListBadgeScale, kListBadgeAt, false);
}

}  // namespace game
