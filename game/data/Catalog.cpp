/*
 * Keeps the fixed item lists of the wardrobe and the model lists of the four accessory kinds, and
 * turns right-side object names into left-side ones. The lists are compile-time arrays handed out
 * as read-only views, so callers share one copy. The accessory rows are the exception: they take
 * their prefix from the item-kind table and are put together on first use. The twin functions rely
 * on the same prefixes and on a fixed position of the side letter.
 */
#include "game/data/Catalog.h"

namespace game {

namespace {

// Marks the "zzzzzz" rows that close the hair, garment and shoe lists. They have no model,
// condition or material set, so code that walks a list must expect them.
constexpr int kSpacer = CatalogEntry::kSpacerTemplate;

// The first two columns join into the item name, such as "frizura07_fin_sk". The third is a
// template index that starts again at 4 in each material set, so it identifies a hairstyle only
// together with the set. Ids run from 01 to 15 across free and locked hairstyles alike and differ
// from the model number: model 02 has id 06. The four "_oko" rows share id 00.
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
    {"zzzzzz", "", kSpacer, "", "00", ""},
};

// The order is deliberate data, not a slip to sort away: skin 04 uses template 2 and skin 03
// template 3. The joined names, "Skin01" to "Skin04", are the ones promeniKozu compares with the
// clicked item. This list has no spacer.
constexpr CatalogEntry kSkin[] = {
    {"Skin", "01", 0, "unlocked", "00", "MaterialSetKoza"},
    {"Skin", "02", 1, "unlocked", "00", "MaterialSetKoza"},
    {"Skin", "04", 2, "unlocked", "00", "MaterialSetKoza"},
    {"Skin", "03", 3, "unlocked", "00", "MaterialSetKoza"},
};

// Three groups of seven use templates 0 to 6 again, one group per material set. Free rows all have
// id 00, and the locked ones count from 01 to 14 across both sets. "01_fin_sk" is also the start
// of "01_fin_sk_bezrukava", so names must be compared whole, never by their beginning.
constexpr CatalogEntry kTops[] = {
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
    {"zzzzzz", "", kSpacer, "", "00", ""},
};

// Laid out like the tops, with seven rows per set and locked ids 01 to 14. A shortened or mini cut
// is an item of its own: "02_fin_sk" has id 08 and "02_mini_fin_sk" id 09, so owning one says
// nothing about the other.
constexpr CatalogEntry kDresses[] = {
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
    {"zzzzzz", "", kSpacer, "", "00", ""},
};

// Model numbers have gaps, with no 08 and no 13, so neither the row index nor the id can be worked
// out from them. "02_fin_sk" and "02_fin_sk_brisolda" are two items with ids 02 and 09, and here
// too one name begins the other.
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
    {"zzzzzz", "", kSpacer, "", "00", ""},
};

// Two kinds share this list, and each counts its locked ids from 01: "Carapa02" and
// "obuca02_R_fin_sk" both have id 01. An id therefore means something only together with its
// prefix. Templates 0 to 3 belong to "Carapa" and 4 to 8 to "obuca". Only right shoes are listed,
// since LeftTwin derives the left name.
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
    {"zzzzzz", "", kSpacer, "", "00", ""},
};

// These entries stand for whole kinds, hence the empty model. The strip builder's name cannot be
// formed by adding a suffix: "AccessoriesOgrlice" goes with "AccessoriesOgrlicaIzabrana", where
// the last letter of the word changes too.
constexpr CatalogEntry kAccessoryKinds[] = {
    {"AccessoriesNaocare", "", 0, "unlocked", "00", "MaterialSetAccessories"},
    {"AccessoriesNarukvice", "", 1, "unlocked", "00", "MaterialSetAccessories"},
    {"AccessoriesOgrlice", "", 2, "unlocked", "00", "MaterialSetAccessories"},
    {"AccessoriesTasne", "", 3, "unlocked", "00", "MaterialSetAccessories"},
};

// Each model appears once here, while the strip tables repeat it for every colour variant. A model
// used by a variant should be in its kind's list as well.
constexpr std::string_view kGlasses[] = {"01_fin_sk", "02_fin_sk", "03_fin_sk",
                                         "04_fin_sk", "05_fin_sk", "06_fin_sk"};
// Right wrist only; the left object's name comes from LeftTwin.
constexpr std::string_view kBracelets[] = {"01_R_fin_sk", "02_R_fin_sk", "03_R_fin_sk",
                                           "04_R_fin_sk", "05_R_fin_sk", "06_R_fin_sk"};
constexpr std::string_view kNecklaces[] = {"01_fin_sk", "02_fin_sk", "03_fin_sk",
                                           "04_fin_sk", "05_fin_sk", "06_fin_sk"};
// Numbering starts at 03, so a model's number is not its place in the array.
constexpr std::string_view kBags[] = {"03_fin_sk", "04_fin_sk", "05_fin_sk",
                                      "06_fin_sk", "07_fin_sk", "08_fin_sk"};

// The prefix is read from the item-kind row, so it is written in one place and SideIndex tests the
// same word. The models arrive as a view, which is why the arrays above live at namespace scope.
AccessoryKind Kind(ItemKind item, std::string_view atlasWord, std::string_view noneTile,
                   std::span<const std::string_view> models) {
    return {item, KindRow(item).prefix, atlasWord, noneTile, models};
}

// Where the "R" of a right shoe or bracelet stands.
constexpr size_t kShoeSide = 8;
// Counted from zero over the whole name. In "01_R_fin_sk" the R is at 3, so 12 presumes a
// 9-character prefix; for shoes, "obuca" has 5 characters and 5 + 3 gives 8. A prefix of another
// length needs a new index.
constexpr size_t kBraceletSide = 12;

// The prefix alone decides, so the index can lie beyond the end of a short name. Callers have to
// check it against the length before using it.
size_t SideIndex(std::string_view name) {
    if (name.starts_with(KindRow(ItemKind::Shoes).prefix))
        return kShoeSide;
    if (name.starts_with(KindRow(ItemKind::Bracelets).prefix))
        return kBraceletSide;
    // npos is larger than any possible length, so the bounds check in HasLeftTwin also rejects
    // names of other kinds.
    return std::string_view::npos;
}

}  // namespace

// The view covers an array with static storage and never dangles. Its size includes the spacer
// row, so it is one more than the number of hair entries. The getters below work the same way.
std::span<const CatalogEntry> HairList() {
    return kHair;
}
std::span<const CatalogEntry> SkinList() {
    return kSkin;
}
std::span<const CatalogEntry> TopList() {
    return kTops;
}
std::span<const CatalogEntry> DressList() {
    return kDresses;
}
std::span<const CatalogEntry> PantsList() {
    return kPants;
}
std::span<const CatalogEntry> ShoesList() {
    return kShoes;
}
std::span<const CatalogEntry> AccessoryKindList() {
    return kAccessoryKinds;
}
// A function-local static, because KindRow is called at run time and must not run before the
// item-kind table is ready. CatalogKind keeps references to these rows, so the array must stay
// static.
std::span<const AccessoryKind> AccessoryKinds() {
    static const AccessoryKind kinds[] = {
        Kind(ItemKind::Glasses, "Naocare", "_nonaocare", kGlasses),
        Kind(ItemKind::Bracelets, "Narukvice", "_nonarukvica", kBracelets),
        Kind(ItemKind::Necklaces, "Ogrlice", "_noogrlica", kNecklaces),
        Kind(ItemKind::Bags, "Tasne", "_notasna", kBags),
    };
    return kinds;
}

bool HasLeftTwin(std::string_view name) {
    size_t i = SideIndex(name);
    // The length test has to come first, as it guards name[i] against short names and npos. A name
    // that already has "L" there gives false, so only the right side counts as having a twin.
    return i < name.size() && name[i] == 'R';
}

// Exactly one character changes: "obuca06_R_fin_sk" has its R at index 8 and becomes
// "obuca06_L_fin_sk". The length stays the same.
std::string LeftTwin(std::string_view rightName) {
    std::string twin(rightName);
    if (HasLeftTwin(rightName))
        twin[SideIndex(rightName)] = 'L';
    // A name without a twin comes back unchanged, so a caller that must not handle the same object
    // twice should ask HasLeftTwin first.
    return twin;
}

}  // namespace game
