#pragma once

#include <span>

#include "engine/math/Vector3.h"
#include "game/data/Catalog.h"

namespace game::data {

// The seven lists the category buttons open.
enum class CatalogList { Hair, Skin, Top, Dress, Pants, Shoes, Accessories };

// What a category loader builds and what it asks of the camera and the doll collider while
// its list is open.
struct ListRow {
    CatalogList list;
    std::span<const CatalogEntry> (*entries)();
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
