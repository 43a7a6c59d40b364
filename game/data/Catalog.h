#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/data/ItemKinds.h"

namespace game {

// One entry of the item list as a category loader creates it. Garment entries are named like
// the doll object they stand for.
struct CatalogEntry {
    std::string_view category;
    std::string_view index;
    // Child of `kategorije` cloned for the entry; kSpacerTemplate for `lastChild`.
    int templateIndex;
    std::string_view condition;
    // Purchase id in the category's unlock list.
    std::string_view regIndex;
    // Material resource of the entry; empty for the spacer.
    std::string_view materialSet;

    static constexpr int kSpacerTemplate = -1;

    std::string name() const { return std::string(category) + std::string(index); }
    bool isSpacer() const { return templateIndex == kSpacerTemplate; }
};

// The lists of the seven category loaders, in load order.
std::span<const CatalogEntry> HairList();
std::span<const CatalogEntry> SkinList();
std::span<const CatalogEntry> TopList();
std::span<const CatalogEntry> DressList();
std::span<const CatalogEntry> PantsList();
std::span<const CatalogEntry> ShoesList();
std::span<const CatalogEntry> AccessoryKindList();

// The tights entry of bare legs, whatever picture carries the name.
inline constexpr std::string_view kNoTights = "Carapa01";

// The strips' none tiles start with this ("_nonaocare").
inline constexpr std::string_view kNoneTilePrefix = "_no";

// An accessory kind of the strips: its doll objects are the kind word followed by a model.
struct AccessoryKind {
    ItemKind item;
    // The kind's prefix.
    std::string_view kindWord;
    // The word in the names of the kind's atlas pictures.
    std::string_view atlasWord;
    std::string_view noneTile;
    std::span<const std::string_view> models;
};
std::span<const AccessoryKind> AccessoryKinds();

// Shoes and bracelets are worn in pairs; the list names the right one.
bool HasLeftTwin(std::string_view name);
// The left twin of a right shoe or bracelet: its "R" replaced by "L".
std::string LeftTwin(std::string_view rightName);

}  // namespace game
