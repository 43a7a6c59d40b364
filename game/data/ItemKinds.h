#pragma once

#include <span>
#include <string_view>

#include "engine/math/Vector3.h"
#include "game/EngineNames.h"

namespace game::data {
enum class CatalogList;
}

namespace game {

class Outfit;
class Panels;

// Every kind of thing the wardrobe lists, wears or sells, numbered one way: kinds 1 to 11 are
// the codes of the one-of-a-kind rule, the others follow.
enum class ItemKind {
    Hair = 1,
    Top = 2,
    Pants = 3,
    Dress = 4,
    Shoes = 5,
    // The accessory-kind entries that open a strip.
    Accessories = 6,
    Coat = 7,
    Glasses = 8,
    Bracelets = 9,
    Necklaces = 10,
    Bags = 11,
    // Kinds without the one-of-a-kind rule.
    Eyes,
    Tights,
    Makeup,
};

// The last kind the one-of-a-kind rule holds for; a new such kind goes before `Eyes` and
// becomes the last.
inline constexpr ItemKind kLastOneOfAKind = ItemKind::Bags;

// What a tap on one of the kind's list entries or strip tiles does.
enum class Wearing { Nothing, Hairstyle, Garment, Accessory, Eyes, Tights };

// The kind's number, and the code of the one-of-a-kind rule for kinds that have it.
constexpr int KindCode(ItemKind k) {
    return static_cast<int>(k);
}

// Camera slots of an open and a closed panel or strip while the doll view is zoomed out, every
// kind.
inline constexpr int kZoomedOpenSlot = 13;
inline constexpr int kZoomedClosedSlot = 7;
// The doll collider once a panel has closed: beside the list, and in the zoomed-out view.
inline constexpr Vector3 kPanelClosedCollider{6.5f, 19, 3.5f};
inline constexpr Vector3 kPanelClosedCenter{-1, 0, 0};
inline constexpr Vector3 kZoomedClosedCollider{7.5f, 19, 7.5f};

// The unlock list of bought garment colour cubes, one for every garment.
inline constexpr const char* kGarmentColorUnlockList = "BojeZaOdecu";

// Which list a drag scrolls: the item list, the accessory strip, the backgrounds; the colour
// panels and the make-up tiles have the numbers their kinds' rows give as `dragPanel` and
// `dragList`.
inline constexpr int kItemListScroll = 1;
inline constexpr int kStripScroll = 6;
inline constexpr int kBackgroundScroll = 13;

// The colour-panel builder of the items whose name starts with `prefix`.
struct PanelBuilderRow {
    std::string_view prefix;
    std::string_view builder;
};

// One item kind, said once: how its names start, where it is sold, what it excludes, where the
// wardrobe keeps what is worn of it, and what the camera and the doll collider do for it.
struct ItemKindRow {
    ItemKind kind;
    // List entries, strip tiles and doll objects of the kind start with it; colour cubes hold
    // "Color" and it, texture thumbnails the texture prefix and it.
    std::string_view prefix;
    // Unlock lists of bought items and of bought colour cubes; null when it sells none.
    // Every garment's cubes share one list.
    const char* unlockList;
    const char* colorUnlockList;
    // The list that shows the kind's entries, and how a tap on one wears it.
    data::CatalogList list;
    Wearing wearing;

    // One of a kind: worn with these kinds, the kind's own siblings hide, and so do the
    // siblings of the excluded kinds; these markers are parked when a sibling hides.
    ItemKind excludes[3];
    Ref<Transform> Panels::*parked[2];

    // What is worn of it, its list or strip marker, its colour panel and that panel's marker,
    // and the colour it wears; null where the kind has none.
    Ref<GameObject> Outfit::*worn;
    Ref<Transform> Panels::*marker;
    Ref<GameObject> Panels::*panel;
    Ref<Transform> Panels::*colorMarker;
    // The marker the colour panel last put on a cube of the worn colour.
    Ref<Transform> Panels::*colorMarkerPlaced;
    Color Outfit::*curColor;

    // Camera slots while its panel or strip is open and once it has closed (normal view), and
    // the doll collider while its panel is open, in the normal and the zoomed-out view.
    int openSlot, closedSlot;
    Vector3 collider, zoomedCollider;

    // The list a drag over an entry of the kind scrolls, and the one a drag over its colour
    // cubes or thumbnails scrolls; -1 for none.
    int dragList, dragPanel;

    // Garments: the word of their colour panel's holder ("Top" of "ColorTop_Holder"), how many
    // leading characters of a thumbnail name name a garment texture, and the colour-panel
    // builders, tried in order (a prefix that begins another comes after it).
    std::string_view panelWord;
    size_t textureNameLength;
    std::span<const PanelBuilderRow> builders;
    std::string_view otherBuilder;

    // Worn with `k`, the kind hides `k`'s siblings.
    bool excludesKind(ItemKind k) const;
    // The colour-panel builder for a worn item of the kind.
    std::string_view PanelBuilderFor(std::string_view item) const;
};

// Every kind, in kind order.
std::span<const ItemKindRow> ItemKinds();
const ItemKindRow& KindRow(ItemKind kind);
// The kind of that one-of-a-kind code (1 to that of kLastOneOfAKind); null for another number.
const ItemKindRow* ExclusiveKind(int code);
// The kind whose prefix the name starts with; null for none (no prefix begins another).
const ItemKindRow* KindStartingName(std::string_view name);

// The first garment kind, in the order tops, dresses, trousers, shoes, whose prefix the name
// contains (a thumbnail names its garment); null for none.
const ItemKindRow* GarmentKindInName(std::string_view name);
// The kinds with colour cubes, in the order a name is searched for a cube word.
std::span<const ItemKind> ColorCubeKinds();
// The accessory kinds of the strips: glasses, bracelets, necklaces, bags.
std::span<const ItemKind> StripKinds();

}  // namespace game
