#pragma once

#include <span>

#include "engine/math/Vector3.h"

namespace game::data {

// Template child of `kategorije` an entry is cloned from; the spacer comes from `lastChild`.
inline constexpr int kSpacer = -1;

// One entry of an item list: its name is `category` followed by `index`.
struct CatalogEntry {
    const char* category;
    const char* index;
    int templateChild;
    const char* condition;
    // Purchase id in the category's unlock list.
    const char* id;
    // Material resource of the entry's collection; null for none.
    const char* materialSet;
};

// The seven lists the category buttons open.
enum class CatalogList { Hair, Skin, Top, Dress, Pants, Shoes, Accessories };

// What a category loader builds and what it asks of the camera and the doll collider while
// its list is open.
struct ListRow {
    CatalogList list;
    const char* button;
    std::span<const CatalogEntry> entries;
    int openSlot;
    engine::Vector3 openSize;
    engine::Vector3 openCenter;
    // The skin list keeps its slot and collider when it closes.
    bool keepsViewWhenClosed;
};

// The lists in loader order: hair, skin, top, dress, trousers, shoes, accessories.
std::span<const ListRow> CatalogLists();
const ListRow& CatalogListRow(CatalogList list);

}  // namespace game::data
