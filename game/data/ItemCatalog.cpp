/*
 * Holds the contents of the seven item lists and, for each list, the button that opens it and the
 * view it needs. The data is constant and built at compile time, so there is no loading step and
 * no order of calls to respect. Control enters through two functions: one hands out the whole
 * table of rows for a caller that builds everything, the other finds a single row by its enum
 * value. From a row the caller reaches the entries through a span, and from an entry the template,
 * purchase id and material set.
 */
#include "game/data/ItemCatalog.h"

#include <stdexcept>

namespace game::data {

namespace {

// Four eyes, five free and ten locked hairstyles, spacer.
constexpr CatalogEntry kHair[] = {
    {"_oko", "01", 0, "unlocked", "00", "MaterialSetFrizure"},
    {"_oko", "02", 1, "unlocked", "00", "MaterialSetFrizure"},
    {"_oko", "03", 2, "unlocked", "00", "MaterialSetFrizure"},
    {"_oko", "04", 3, "unlocked", "00", "MaterialSetFrizure"},
    {"frizura", "07_fin_sk", 4, "unlocked", "01", "MaterialSetFrizure"},
    {"frizura", "11_fin_sk", 5, "unlocked", "02", "MaterialSetFrizure"},
    {"frizura", "12_fin_sk", 6, "unlocked", "03", "MaterialSetFrizure"},
    {"frizura", "16_fin_sk", 7, "unlocked", "04", "MaterialSetFrizure"},
    {"frizura", "17_fin_sk", 8, "unlocked", "05", "MaterialSetFrizure"},
    {"frizura", "02_fin_sk", 4, "locked99", "06", "MaterialSetFrizureCelvora"},
    {"frizura", "03_fin_sk", 5, "locked99", "07", "MaterialSetFrizureCelvora"},
    {"frizura", "04_fin_sk", 6, "locked99", "08", "MaterialSetFrizureCelvora"},
    {"frizura", "06_fin_sk", 7, "locked99", "09", "MaterialSetFrizureCelvora"},
    {"frizura", "09_fin_sk", 8, "locked99", "10", "MaterialSetFrizureCelvora"},
    {"frizura", "01_fin_sk", 4, "locked99", "11", "MaterialSetFrizureBrisolda"},
    {"frizura", "08_fin_sk", 5, "locked99", "12", "MaterialSetFrizureBrisolda"},
    {"frizura", "13_fin_sk", 6, "locked99", "13", "MaterialSetFrizureBrisolda"},
    {"frizura", "14_fin_sk", 7, "locked99", "14", "MaterialSetFrizureBrisolda"},
    {"frizura", "15_fin_sk", 8, "locked99", "15", "MaterialSetFrizureBrisolda"},
    {"zzzzzz", "", kSpacer, "", "00", nullptr},
};

// Four skins, no spacer.
constexpr CatalogEntry kSkin[] = {
    {"Skin", "01", 0, "unlocked", "00", "MaterialSetKoza"},
    {"Skin", "02", 1, "unlocked", "00", "MaterialSetKoza"},
    {"Skin", "04", 2, "unlocked", "00", "MaterialSetKoza"},
    {"Skin", "03", 3, "unlocked", "00", "MaterialSetKoza"},
};

// Seven free and fourteen locked tops, spacer.
constexpr CatalogEntry kTop[] = {
    {"majica", "12_fin_sk", 0, "unlocked", "00", "MaterialSetMajice"},
    {"majica", "13_fin_sk", 1, "unlocked", "00", "MaterialSetMajice"},
    {"majica", "14_fin_sk", 2, "unlocked", "00", "MaterialSetMajice"},
    {"majica", "15_fin_sk", 3, "unlocked", "00", "MaterialSetMajice"},
    {"majica", "16_fin_sk", 4, "unlocked", "00", "MaterialSetMajice"},
    {"majica", "17_fin_sk", 5, "unlocked", "00", "MaterialSetMajice"},
    {"majica", "18_fin_sk", 6, "unlocked", "00", "MaterialSetMajice"},
    {"majica", "01_fin_sk", 0, "locked99", "01", "MaterialSetMajiceCelvora"},
    {"majica", "04_fin_sk", 1, "locked99", "02", "MaterialSetMajiceCelvora"},
    {"majica", "05_fin_sk", 2, "locked99", "03", "MaterialSetMajiceCelvora"},
    {"majica", "06_fin_sk", 3, "locked99", "04", "MaterialSetMajiceCelvora"},
    {"majica", "07_fin_sk", 4, "locked99", "05", "MaterialSetMajiceCelvora"},
    {"majica", "01_fin_sk_bezrukava", 5, "locked99", "06", "MaterialSetMajiceCelvora"},
    {"majica", "07_3.4_fin_sk", 6, "locked99", "07", "MaterialSetMajiceCelvora"},
    {"majica", "01_shirakragna_fin_sk_bezrukava", 0, "locked99", "08", "MaterialSetMajiceBrisolda"},
    {"majica", "02_skracena_fin_sk", 1, "locked99", "09", "MaterialSetMajiceBrisolda"},
    {"majica", "03_fin_sk", 2, "locked99", "10", "MaterialSetMajiceBrisolda"},
    {"majica", "03_kratkirukavi_fin_sk", 3, "locked99", "11", "MaterialSetMajiceBrisolda"},
    {"majica", "08_skracena_fin_sk", 4, "locked99", "12", "MaterialSetMajiceBrisolda"},
    {"majica", "09_fin_sk", 5, "locked99", "13", "MaterialSetMajiceBrisolda"},
    {"majica", "10_fin_sk", 6, "locked99", "14", "MaterialSetMajiceBrisolda"},
    {"zzzzzz", "", kSpacer, "", "00", nullptr},
};

// Seven free and fourteen locked dresses, spacer.
constexpr CatalogEntry kDress[] = {
    {"haljina", "12_fin_sk", 0, "unlocked", "00", "MaterialSetHaljine"},
    {"haljina", "13_fin_sk", 1, "unlocked", "00", "MaterialSetHaljine"},
    {"haljina", "14_fin_sk", 2, "unlocked", "00", "MaterialSetHaljine"},
    {"haljina", "15_fin_sk", 3, "unlocked", "00", "MaterialSetHaljine"},
    {"haljina", "16_fin_sk", 4, "unlocked", "00", "MaterialSetHaljine"},
    {"haljina", "17_fin_sk", 5, "unlocked", "00", "MaterialSetHaljine"},
    {"haljina", "18_fin_sk", 6, "unlocked", "00", "MaterialSetHaljine"},
    {"haljina", "01_fin_sk", 0, "locked99", "01", "MaterialSetHaljineCelvora"},
    {"haljina", "03_fin_sk", 1, "locked99", "02", "MaterialSetHaljineCelvora"},
    {"haljina", "07_fin_sk", 2, "locked99", "03", "MaterialSetHaljineCelvora"},
    {"haljina", "08_fin_sk", 3, "locked99", "04", "MaterialSetHaljineCelvora"},
    {"haljina", "09_fin_sk", 4, "locked99", "05", "MaterialSetHaljineCelvora"},
    {"haljina", "01_skracena_fin_sk", 5, "locked99", "06", "MaterialSetHaljineCelvora"},
    {"haljina", "03_skracena_fin_sk", 6, "locked99", "07", "MaterialSetHaljineCelvora"},
    {"haljina", "02_fin_sk", 0, "locked99", "08", "MaterialSetHaljineBrisolda"},
    {"haljina", "02_mini_fin_sk", 1, "locked99", "09", "MaterialSetHaljineBrisolda"},
    {"haljina", "04_fin_sk", 2, "locked99", "10", "MaterialSetHaljineBrisolda"},
    {"haljina", "05_fin_sk", 3, "locked99", "11", "MaterialSetHaljineBrisolda"},
    {"haljina", "06_fin_sk", 4, "locked99", "12", "MaterialSetHaljineBrisolda"},
    {"haljina", "10_fin_sk", 5, "locked99", "13", "MaterialSetHaljineBrisolda"},
    {"haljina", "11_fin_sk", 6, "locked99", "14", "MaterialSetHaljineBrisolda"},
    {"zzzzzz", "", kSpacer, "", "00", nullptr},
};

// Seven free and fourteen locked trousers, spacer.
constexpr CatalogEntry kPants[] = {
    {"pantalone", "10_fin_sk", 0, "unlocked", "00", "MaterialSetPantalone"},
    {"pantalone", "11_fin_sk", 1, "unlocked", "00", "MaterialSetPantalone"},
    {"pantalone", "12_fin_sk", 2, "unlocked", "00", "MaterialSetPantalone"},
    {"pantalone", "14_fin_sk", 3, "unlocked", "00", "MaterialSetPantalone"},
    {"pantalone", "15_fin_sk", 4, "unlocked", "00", "MaterialSetPantalone"},
    {"pantalone", "16_fin_sk", 5, "unlocked", "00", "MaterialSetPantalone"},
    {"pantalone", "17_fin_sk", 6, "unlocked", "00", "MaterialSetPantalone"},
    {"pantalone", "01_fin_sk", 0, "locked99", "01", "MaterialSetPantaloneCelvora"},
    {"pantalone", "02_fin_sk", 1, "locked99", "02", "MaterialSetPantaloneCelvora"},
    {"pantalone", "03_fin_sk", 2, "locked99", "03", "MaterialSetPantaloneCelvora"},
    {"pantalone", "04_fin_sk", 3, "locked99", "04", "MaterialSetPantaloneCelvora"},
    {"pantalone", "07_fin_sk", 4, "locked99", "05", "MaterialSetPantaloneCelvora"},
    {"pantalone", "01_plitke_fin_sk", 5, "locked99", "06", "MaterialSetPantaloneCelvora"},
    {"pantalone", "03_mini_fin_sk", 6, "locked99", "07", "MaterialSetPantaloneCelvora"},
    {"pantalone", "01_3.4_fin_sk", 0, "locked99", "08", "MaterialSetPantaloneBrisolda"},
    {"pantalone", "02_fin_sk_brisolda", 1, "locked99", "09", "MaterialSetPantaloneBrisolda"},
    {"pantalone", "05_fin_sk", 2, "locked99", "10", "MaterialSetPantaloneBrisolda"},
    {"pantalone", "05_skracene_fin_sk", 3, "locked99", "11", "MaterialSetPantaloneBrisolda"},
    {"pantalone", "06_fin_sk", 4, "locked99", "12", "MaterialSetPantaloneBrisolda"},
    {"pantalone", "07_skracena_fin_sk", 5, "locked99", "13", "MaterialSetPantaloneBrisolda"},
    {"pantalone", "09_fin_sk", 6, "locked99", "14", "MaterialSetPantaloneBrisolda"},
    {"zzzzzz", "", kSpacer, "", "00", nullptr},
};

// Four free and six locked tights, five free and ten locked right shoes, spacer.
constexpr CatalogEntry kShoes[] = {
    {"Carapa", "01", 0, "unlocked", "00", "MaterialSetObuca"},
    {"Carapa", "08", 1, "unlocked", "00", "MaterialSetObuca"},
    {"Carapa", "09", 2, "unlocked", "00", "MaterialSetObuca"},
    {"Carapa", "10", 3, "unlocked", "00", "MaterialSetObuca"},
    {"Carapa", "02", 1, "locked99", "01", "MaterialSetObucaCelvora"},
    {"Carapa", "03", 2, "locked99", "02", "MaterialSetObucaCelvora"},
    {"Carapa", "04", 3, "locked99", "03", "MaterialSetObucaCelvora"},
    {"Carapa", "05", 1, "locked99", "04", "MaterialSetObucaBrisolda"},
    {"Carapa", "06", 2, "locked99", "05", "MaterialSetObucaBrisolda"},
    {"Carapa", "07", 3, "locked99", "06", "MaterialSetObucaBrisolda"},
    {"obuca", "06_R_fin_sk", 4, "unlocked", "00", "MaterialSetObuca"},
    {"obuca", "12_R_fin_sk", 5, "unlocked", "00", "MaterialSetObuca"},
    {"obuca", "13_R_fin_sk", 6, "unlocked", "00", "MaterialSetObuca"},
    {"obuca", "14_R_fin_sk", 7, "unlocked", "00", "MaterialSetObuca"},
    {"obuca", "15_R_fin_sk", 8, "unlocked", "00", "MaterialSetObuca"},
    {"obuca", "02_R_fin_sk", 4, "locked99", "01", "MaterialSetObucaCelvora"},
    {"obuca", "03_R_fin_sk", 5, "locked99", "02", "MaterialSetObucaCelvora"},
    {"obuca", "04_R_fin_sk", 6, "locked99", "03", "MaterialSetObucaCelvora"},
    {"obuca", "05_R_fin_sk", 7, "locked99", "04", "MaterialSetObucaCelvora"},
    {"obuca", "10_R_fin_sk", 8, "locked99", "05", "MaterialSetObucaCelvora"},
    {"obuca", "01_R_fin_sk", 4, "locked99", "06", "MaterialSetObucaBrisolda"},
    {"obuca", "07_R_fin_sk", 5, "locked99", "07", "MaterialSetObucaBrisolda"},
    {"obuca", "08_R_fin_sk", 6, "locked99", "08", "MaterialSetObucaBrisolda"},
    {"obuca", "09_R_fin_sk", 7, "locked99", "09", "MaterialSetObucaBrisolda"},
    {"obuca", "11_R_fin_sk", 8, "locked99", "10", "MaterialSetObucaBrisolda"},
    {"zzzzzz", "", kSpacer, "", "00", nullptr},
};

// The four accessory kinds, no spacer.
constexpr CatalogEntry kAccessories[] = {
    {"AccessoriesNaocare", "", 0, "unlocked", "00", "MaterialSetAccessories"},
    {"AccessoriesNarukvice", "", 1, "unlocked", "00", "MaterialSetAccessories"},
    {"AccessoriesOgrlice", "", 2, "unlocked", "00", "MaterialSetAccessories"},
    {"AccessoriesTasne", "", 3, "unlocked", "00", "MaterialSetAccessories"},
};

// Camera slot, collider size and centre while the list is open.
using enum CatalogList;
// clang-format off
constexpr ListRow kLists[] = {
    {Hair,        "Button_HairAndMakeup", kHair,        0, {6.5f, 19, 3.5f}, {-1.75f, 0, 0}, false},
    {Skin,        "Button_Skin",          kSkin,        6, {12, 19, 12},     {-3.5f, 0, 0},  true},
    {Top,         "Button_Top",           kTop,         1, {6.5f, 19, 3.5f}, {-2.1f, 0, 0},  false},
    {Dress,       "Button_Dress",         kDress,       2, {9, 19, 3.5f},    {-2.5f, 0, 0},  false},
    {Pants,       "Button_Pants",         kPants,       3, {10, 19, 3.5f},   {-1.5f, 0, 0},  false},
    {Shoes,       "Button_Shoes",         kShoes,       4, {6.5f, 19, 3.5f}, {-1.75f, 0, 0}, false},
    {Accessories, "Button_Accessories",   kAccessories, 2, {9, 19, 3.5f},    {-2.5f, 0, 0},  false},
};
// clang-format on

}  // namespace

// Rows come in loader order, and each row's entries keep their table order. A span's size counts
// the spacer too: the top list has 22 entries for 21 tops, while skins and accessories have none,
// so their last entry is a real item. Test templateChild against kSpacer before using it as a
// child position, and materialSet for null before reading it as text, since the spacer rows carry
// -1 and nullptr there.
std::span<const ListRow> CatalogLists() {
    // The array converts to a span of seven rows without a copy. The rows in turn only view the
    // entry tables, which is why those tables stand above kLists, and since all of them have
    // static storage a caller may keep the span, a row or an entry pointer for the whole run. Rows
    // are filled by position, so a field added to ListRow or moved within it means changing each
    // row of kLists in step.
    return kLists;
}

// For Pants the search passes Hair, Skin, Top and Dress and stops at the fifth row, giving slot 3
// and a collider of 10 by 19 by 3.5 centred at x -1.5. The enum value is the key to use, because
// the view data is not unique: Dress and Accessories share slot 2 and the same box, and Hair and
// Shoes share a box but differ in slot, 0 against 4. The reference returned points into the
// constant table, so the caller neither owns nor frees it.
const ListRow& CatalogListRow(CatalogList list) {
    // The loop variable has to be a reference: with a copy, the function would return a reference
    // to a local that is gone on return. Comparing the key instead of indexing with the enum value
    // lets rows be reordered without breaking the lookup. If two rows had the same key, the first
    // would win and the second would never be found. With seven rows a linear scan costs next to
    // nothing.
    for (const ListRow& row : kLists)
        if (row.list == list)
            return row;
    // A reference cannot stand for "not found", so a missing row is reported by exception. The
    // enumerators declared now all have a row, so this is reached by a value cast from an integer
    // outside 0 to 6, or by an enumerator added without a matching row in kLists. A caller that
    // turns outside numbers into a CatalogList should check the range first or be ready to catch
    // std::out_of_range.
    throw std::out_of_range("no such item list");
}

}  // namespace game::data
