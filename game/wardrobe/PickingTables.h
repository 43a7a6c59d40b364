#pragma once

#include <span>
#include <string_view>

#include "game/wardrobe/GarmentKind.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

// Camera slots of an open and a closed panel while the doll view is zoomed out, every kind.
inline constexpr int kZoomedOpenSlot = 13;
inline constexpr int kZoomedClosedSlot = 7;

// The builder that fills a colour panel for items whose name starts with `prefix`.
struct PanelBuilderRow {
    std::string_view prefix;
    std::string_view builder;
};

// Everything a tap needs to know about one garment kind.
struct GarmentKindRow {
    GarmentKind kind;
    // List name prefix, and the word a texture thumbnail's name holds.
    std::string_view word;
    Ref<GameObject> Scrolling::*worn;
    Ref<Transform> Scrolling::*listSelector;
    Ref<Transform> Scrolling::*colorSelector;
    Ref<GameObject> Scrolling::*panel;
    Color Scrolling::*curColor;
    int exclusivityCode;
    int openSlot, closedSlot;
    Vector3 collider, zoomedCollider;
    // How many leading characters of a thumbnail name name a garment texture.
    size_t textureNameLength;
    // Tried in order: a prefix that begins another comes after it.
    std::span<const PanelBuilderRow> builders;
    std::string_view otherBuilder;
};

const GarmentKindRow& GarmentKindData(int kind);
// The kind of the first garment word the name contains, or null.
const GarmentKindRow* GarmentKindInName(std::string_view name);
// The colour-panel builder for a worn item of that kind.
std::string_view PanelBuilderFor(const GarmentKindRow& kind, std::string_view item);
// The strip builder of an accessory kind entry; empty for any other name.
std::string_view StripBuilderFor(std::string_view name);

}  // namespace game
