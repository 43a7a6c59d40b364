/*
 * Describes each item kind in one constant table and answers lookups on it by kind, by number and
 * by name. KindRow is the base of the others: ExclusiveKind checks the number before calling it,
 * and GarmentKindInName goes through it for each garment prefix. The rows store pointers to
 * members of Outfit and Panels, not objects, so a caller applies them to its own instance and
 * first checks for null where a kind lacks that part. Naming those members needs the full class
 * definitions, which is why this source includes both headers while ItemKinds.h only declares the
 * classes.
 */
#include "game/data/ItemKinds.h"

#include <stdexcept>
#include <string>

#include "game/data/CategoryLists.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Outfit.h"

namespace game {

namespace {

// The first matching prefix wins, so majica03_kratkirukavi must stand before majica03; the other
// way round, the short-sleeved entry would get the builder of the plain one.
constexpr PanelBuilderRow kTopBuilders[] = {
    {"majica12", "majica12odabrana"}, {"majica13", "majica13odabrana"},
    {"majica15", "majica15odabrana"}, {"majica14", "majica14odabrana"},
    {"majica16", "majica16odabrana"}, {"majica17", "majica17odabrana"},
    {"majica01", "majica01odabrana"}, {"majica07", "majica07odabrana"},
    {"majica05", "majica05odabrana"}, {"majica03_kratkirukavi", "majica03kratkirukavi_odabrana"},
    {"majica03", "majica03odabrana"}, {"majica08", "majica08odabrana"},
    {"majica10", "majica10odabrana"},
};
constexpr PanelBuilderRow kDressBuilders[] = {
    {"haljina12", "haljina12odabrana"}, {"haljina14", "haljina14odabrana"},
    {"haljina17", "haljina17odabrana"}, {"haljina13", "haljina13odabrana"},
    {"haljina18", "haljina18odabrana"}, {"haljina15", "haljina15odabrana"},
    {"haljina16", "haljina16odabrana"}, {"haljina01", "haljina01odabrana"},
    {"haljina03", "haljina03odabrana"}, {"haljina07", "haljina07odabrana"},
    {"haljina06", "haljina06odabrana"}, {"haljina10", "haljina10odabrana"},
    {"haljina11", "haljina11odabrana"},
};
// Two pairs depend on their order here: pantalone01_3.4_fin_sk before pantalone01, and
// pantalone02_fin_sk_brisolda before pantalone02.
constexpr PanelBuilderRow kPantsBuilders[] = {
    {"pantalone10", "pantalone10odabrane"},
    {"pantalone12", "pantalone12odabrane"},
    {"pantalone13", "pantalone13odabrane"},
    {"pantalone14", "pantalone14odabrane"},
    {"pantalone15", "pantalone15odabrane"},
    {"pantalone16", "pantalone16odabrane"},
    {"pantalone17", "pantalone17odabrane"},
    {"pantalone03", "pantalone03odabrane"},
    {"pantalone04", "pantalone04odabrane"},
    {"pantalone01_3.4_fin_sk", "pantalone01_34_odabrane"},
    {"pantalone01", "pantalone01odabrane"},
    {"pantalone02_fin_sk_brisolda", "pantalone02_brisolda_odabrane"},
    {"pantalone02", "pantalone02odabrane"},
};
// The prefixes include the "_R", so they match the right shoe's name only. Shoes other than these
// two models take the row's otherBuilder.
constexpr PanelBuilderRow kShoeBuilders[] = {
    {"obuca03_R", "obuca03odabrana"},
    {"obuca15_R", "obuca15odabrana"},
};

using enum ItemKind;
using data::CatalogList;
using O = Outfit;
using P = Panels;
// Zero vector for the kinds whose rows give no collider size of their own.
constexpr Vector3 kNone{};

// clang-format off
constexpr ItemKindRow kKinds[] = {
    {Hair, "frizura", "frizure", "bojakose", CatalogList::Hair, Wearing::Hairstyle, {}, {},
     &O::curHair, &P::selectorHair, &P::colorHolder, &P::selectorColorHair, nullptr, &O::curColor,
     8, 0, {2.5f, 19, 2.5f}, {6.5f, 19, 6.5f}, kItemListScroll, 7, {}, 0, {}, {}},
    {Top, "majica", "majice", kGarmentColorUnlockList, CatalogList::Top, Wearing::Garment, {Dress}, {&P::selectorDress},
     &O::curTop, &P::selectorTop, &P::colorHolderTop, &P::selectorColorTop, &P::curSelectorTop, &O::curColorTop,
     9, 1, {2.5f, 19, 2.5f}, {6.5f, 19, 6.5f}, kItemListScroll, 8,
     "Top", 18, kTopBuilders, "majicaBezTeksturaOdabrana"},
    {Pants, "pantalone", "pantalone", kGarmentColorUnlockList, CatalogList::Pants, Wearing::Garment, {Dress}, {&P::selectorDress},
     &O::curPants, &P::selectorPants, &P::colorHolderPants, &P::selectorColorPants,
     &P::curSelectorPants, &O::curColorPants,
     11, 3, {4, 19, 4}, {6.5f, 19, 6.5f}, kItemListScroll, 10,
     "Pants", 21, kPantsBuilders, "pantaloneBezTeskturaOdabrane"},
    {Dress, "haljina", "haljine", kGarmentColorUnlockList, CatalogList::Dress, Wearing::Garment, {Pants, Top, Coat},
     {&P::selectorTop, &P::selectorPants},
     &O::curDress, &P::selectorDress, &P::colorHolderDress, &P::selectorColorDress,
     &P::curSelectorDress, &O::curColorDress,
     10, 2, {4.25f, 19, 4.25f}, {6.25f, 19, 6.25f}, kItemListScroll, 9,
     "Dress", 19, kDressBuilders, "haljinaBezTeksturaOdabrana"},
    {Shoes, "obuca", "obuca", kGarmentColorUnlockList, CatalogList::Shoes, Wearing::Garment, {}, {},
     &O::curShoes, &P::selectorShoes, &P::colorHolderShoes, &P::selectorColorShoes,
     &P::curSelectorShoes, &O::curColorShoes,
     12, 4, {2.5f, 19, 2.5f}, {6.5f, 19, 6.5f}, kItemListScroll, 11,
     "Shoes", 17, kShoeBuilders, "obucaBezTeksturaOdabrana"},
    {Accessories, "Accessories", nullptr, nullptr, CatalogList::Accessories, Wearing::Nothing, {}, {},
     nullptr, &P::selectorAcc, nullptr, nullptr, nullptr, nullptr,
     0, 0, {2.5f, 19, 2.5f}, {6.5f, 19, 6.5f}, kStripScroll, -1, {}, 0, {}, {}},
    {Coat, "kaput", nullptr, nullptr, CatalogList::Top, Wearing::Nothing, {Dress}, {},
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     0, 0, kNone, kNone, -1, -1, {}, 0, {}, {}},
    {Glasses, "Naocare", "naocare", nullptr, CatalogList::Accessories, Wearing::Accessory, {}, {},
     &O::curNaocare, &P::selectorNaocare, nullptr, nullptr, nullptr, nullptr,
     8, 0, kNone, kNone, kStripScroll, -1, {}, 0, {}, {}},
    {Bracelets, "Narukvica", "narukvice", nullptr, CatalogList::Accessories, Wearing::Accessory, {}, {},
     &O::curNarukvica, &P::selectorNarukvica, nullptr, nullptr, nullptr, nullptr,
     9, 1, kNone, kNone, kStripScroll, -1, {}, 0, {}, {}},
    {Necklaces, "Ogrlica", "ogrlice", nullptr, CatalogList::Accessories, Wearing::Accessory, {}, {},
     &O::curOgrlica, &P::selectorOgrlica, nullptr, nullptr, nullptr, nullptr,
     8, 0, kNone, kNone, kStripScroll, -1, {}, 0, {}, {}},
    {Bags, "Torbica", "tasne", nullptr, CatalogList::Accessories, Wearing::Accessory, {}, {},
     &O::curTasna, &P::selectorTasna, nullptr, nullptr, nullptr, nullptr,
     11, 3, kNone, kNone, kStripScroll, -1, {}, 0, {}, {}},
    {Eyes, "_oko", nullptr, nullptr, CatalogList::Hair, Wearing::Eyes, {}, {},
     nullptr, &P::selectorOko, nullptr, nullptr, nullptr, nullptr,
     8, 0, kNone, kNone, kItemListScroll, -1, {}, 0, {}, {}},
    {Tights, "Carapa", "carape", nullptr, CatalogList::Shoes, Wearing::Tights, {}, {},
     nullptr, &P::selectorCarapa, nullptr, nullptr, nullptr, nullptr,
     12, 4, kNone, kNone, kItemListScroll, 11, {}, 0, {}, {}},
    {Makeup, "sminka", "sminke", nullptr, CatalogList::Hair, Wearing::Nothing, {}, {},
     nullptr, &P::selectorSminka, &P::makeupHolder, nullptr, nullptr, nullptr,
     0, 0, kNone, kNone, 12, -1, {}, 0, {}, {}},
};
// clang-format on

// In the order a thumbnail name is searched for a garment word.
constexpr ItemKind kGarments[] = {Top, Dress, Pants, Shoes};
constexpr ItemKind kStrips[] = {Glasses, Bracelets, Necklaces, Bags};
// Tights are searched for here although their row has null panel, colorMarker and curColor
// members, so code that walks this list has to test those before using them.
constexpr ItemKind kColorCubes[] = {Hair, Top, Dress, Pants, Shoes, Tights};

}  // namespace

// Unused slots of `excludes` are zero, a value no enumerator has, and the first test keeps such a
// slot from matching a zero `k`. The rule is stored on both sides: the dress row names trousers,
// top and coat, and each of those rows names the dress, so a new exclusion needs an entry in both
// rows. A kind does not list itself, so asking a top about tops gives false.
bool ItemKindRow::excludesKind(ItemKind k) const {
    for (ItemKind e : excludes)
        if (e != ItemKind{} && e == k)
            return true;
    return false;
}

// Tries the prefixes in table order and falls back to otherBuilder. For trousers,
// pantalone01_3.4_fin_sk stops at its own row and gives pantalone01_34_odabrane, while
// pantalone01_plitke_fin_sk passes that row and gives pantalone01odabrane. Kinds without builders,
// such as hair, return an empty view.
std::string_view ItemKindRow::PanelBuilderFor(std::string_view item) const {
    for (const PanelBuilderRow& r : builders)
        if (item.starts_with(r.prefix))
            return r.builder;
    return otherBuilder;
}

std::span<const ItemKindRow> ItemKinds() {
    return kKinds;
}

// Searches by the `kind` field, so the result does not depend on a row's position in the table. A
// value without a row, such as a zero ItemKind, throws instead of returning some default row.
const ItemKindRow& KindRow(ItemKind kind) {
    for (const ItemKindRow& k : kKinds)
        if (k.kind == kind)
            return k;
    throw std::out_of_range("no item kind " + std::to_string(KindCode(kind)));
}

// The range test runs before the cast, so a stray number yields null rather than the exception of
// KindRow. Code 11 gives the bags row; 12 is Eyes, which has a row but lies past kLastOneOfAKind,
// so it gives null.
const ItemKindRow* ExclusiveKind(int code) {
    if (code < KindCode(Hair) || code > KindCode(kLastOneOfAKind))
        return nullptr;
    return &KindRow(static_cast<ItemKind>(code));
}

// Case matters: "Carapa01" finds tights, "carapa01" finds nothing.
const ItemKindRow* KindStartingName(std::string_view name) {
    for (const ItemKindRow& k : kKinds)
        if (name.starts_with(k.prefix))
            return &k;
    return nullptr;
}

// Unlike KindStartingName, this accepts the prefix at any position and looks at the four garments
// only, so a name holding "kaput" gives null.
const ItemKindRow* GarmentKindInName(std::string_view name) {
    for (ItemKind g : kGarments)
        if (name.find(KindRow(g).prefix) != std::string_view::npos)
            return &KindRow(g);
    return nullptr;
}

std::span<const ItemKind> ColorCubeKinds() {
    return kColorCubes;
}

std::span<const ItemKind> StripKinds() {
    return kStrips;
}

}  // namespace game
