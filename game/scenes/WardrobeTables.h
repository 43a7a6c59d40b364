#pragma once

#include <string_view>
#include <vector>

#include "game/scenes/SceneRows.h"

namespace game::scenes {

// Object tables of the wardrobe scene, in build order: the interface (cameras, menus,
// lists, panels, templates, markers, dialogs, shop and rewards), then the doll.
std::vector<ObjectRow> WardrobeInterfaceRows();
std::vector<ObjectRow> WardrobeDollRows();

// The layer of list and panel entries, their templates, badges and markers: a camera of its
// own draws them in the lists' area only, and the interface camera leaves them out. The doll
// and its background are on a layer of their own, which only the doll-view and background
// cameras draw.
inline constexpr int kListLayer = 8;
inline constexpr int kDollLayer = 9;
// The lists' area, as fractions of the screen's height: from the bottom bar's top (the layout
// gives the bar the lowest fifth) to just above the list panel's top, so the first entry shows
// whole.
inline constexpr float kListViewBottom = 0.2f, kListViewTop = 0.922f;

// The coin shop's rest above the view: its half height 7 above the tallest view's top.
inline constexpr float kShopAbove = 22;

// The doll objects worn when the scene starts; every other garment is hidden.
inline constexpr std::string_view kDefaultOutfit[] = {"frizura07_fin_sk", "majica12_fin_sk",
                                                      "pantalone10_fin_sk", "obuca13_R_fin_sk",
                                                      "obuca13_L_fin_sk"};

}  // namespace game::scenes
