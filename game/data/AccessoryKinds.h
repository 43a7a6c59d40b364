#pragma once

#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "game/data/Catalog.h"

namespace game {

// One look of an accessory model: a strip tile, and what wearing it puts on the doll object.
struct AccessoryVariant {
    std::string_view model;
    engine::Color color;
    // Resource names; empty for none.
    std::string_view texture;
    std::string_view decal;
    // Without a decal colour the tile name has no decal-colour part and the doll gets white.
    bool hasDecalColor;
    engine::Color decalColor;
};

// An accessory kind as its strip builder and its wear operation see it; its camera slots and
// where the wardrobe keeps it are in its item-kind row.
struct AccessoryStripKind {
    // The builder name the accessory-kind tap runs ("AccessoriesNaocareIzabrane").
    std::string_view builder;
    // The catalog kind: kind word, atlas word, none tile and models.
    const AccessoryKind& kind;
    // The doll object a tile wears is named by this many first characters of the tile name.
    size_t objectNameLength;
    // A worn bag changes the doll's idle clip, and the bag strip leaves `lastPosition` alone
    // in the zoomed-out view.
    bool bag;
    // Variants 01 to 16: 01 to 08 free on atlas page one, 09 to 16 locked on page two.
    std::span<const AccessoryVariant> variants;
};

inline constexpr int kVariantsPerPage = 8;

// The glasses, bracelets, necklaces and bags, in this order.
std::span<const AccessoryStripKind> AccessoryStripKinds();
// The kind whose builder has that name; null for any other.
const AccessoryStripKind* StripKindByBuilder(std::string_view builder);
const AccessoryStripKind& StripKind(ItemKind kind);

}  // namespace game
