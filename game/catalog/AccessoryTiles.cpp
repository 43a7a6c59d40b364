// Tiles of the accessory strip: the name carries the variant, the kind's list its lock.
#include <optional>

#include "engine/core/Engine.h"
#include "game/catalog/EntryNames.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/UnlockList.h"

namespace game {

void ItemLists::LoadItemsAcc(const Ref<GameObject>& item, const std::string& cathegory,
                             const std::string& index, const engine::MaterialPtr& mat,
                             const std::string& number, const std::string& texture,
                             const std::string& decal, const std::string& decColor, float /*alpha*/,
                             const Color& realColor, const Color& realDecColor,
                             const std::string& condition) {
    // The tile keeps `mat`; the variant's colours live only in its name.
    const std::string name =
        AccessoryTileName(cathegory, index, number.empty() ? std::nullopt : std::optional(number),
                          realColor, texture, decal, !decColor.empty(), realDecColor);
    GameObject& tile = CloneIntoList(item, accScrollerHolder->transform(), name, mat);
    pomPos -= 1.5f;
    ItemProperties& props = EntryProperties(tile);
    // "None" tiles and the spacer have no list and no lock state.
    const char* list = KindUnlockList(cathegory);
    if (!list)
        return;
    props.condition = condition;
    if (StoredUnlockListHas(engine::PlayerPrefs::store(), list, number))
        props.condition = "unlocked";
    else if (IsLocked(props.condition))
        AddLockBadge(tile, 0.5f, {-0.25f, -0.25f, 1}, false);
    props.AccNumber = number;
    props.AccIndex = index;
}

}  // namespace game
