#include "game/wardrobe/PickingTables.h"

#include <string>

#include "game/data/AccessoryKinds.h"
#include "game/data/ItemKinds.h"

namespace game {

std::string_view StripBuilderFor(std::string_view name) {
    // An accessory kind's entry is named by the kind entries' prefix and the kind's atlas word
    // ("AccessoriesNaocare").
    const std::string_view entries = KindRow(ItemKind::Accessories).prefix;
    for (const AccessoryStripKind& k : AccessoryStripKinds())
        if (name.starts_with(entries) && name.substr(entries.size()).starts_with(k.kind.atlasWord))
            return k.builder;
    return {};
}

}  // namespace game
