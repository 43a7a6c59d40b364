/*
 * Ties each item list to the camera slot and collider box used while it is open; a row stores the
 * function that yields the entries, so they are fetched when a caller invokes it.
 */
#include "game/data/CategoryLists.h"

#include <stdexcept>

namespace game::data {

namespace {

// Camera slot, collider size and centre while the list is open.
using enum CatalogList;
// clang-format off
constexpr ListRow kLists[] = {
    {Hair,        HairList,          0, {6.5f, 19, 3.5f}, {-1.75f, 0, 0}, false},
    {Skin,        SkinList,          6, {12, 19, 12},    {-3.5f, 0, 0},  true},
    {Top,         TopList,           1, {6.5f, 19, 3.5f}, {-2.1f, 0, 0},  false},
    {Dress,       DressList,         2, {9, 19, 3.5f},   {-2.5f, 0, 0},  false},
    {Pants,       PantsList,         3, {10, 19, 3.5f},  {-1.5f, 0, 0},  false},
    {Shoes,       ShoesList,         4, {6.5f, 19, 3.5f}, {-1.75f, 0, 0}, false},
    {Accessories, AccessoryKindList, 2, {9, 19, 3.5f},   {-2.5f, 0, 0},  false},
};
// clang-format on

}  // namespace

std::span<const ListRow> CatalogLists() {
    return kLists;
}

// Searches by the row's own key, so the result does not depend on table order.
const ListRow& CatalogListRow(CatalogList list) {
    for (const ListRow& row : kLists)
        if (row.list == list)
            return row;
    // Reached only for a value without a row, such as a new enumerator not yet added to kLists.
    throw std::out_of_range("no such item list");
}

}  // namespace game::data
