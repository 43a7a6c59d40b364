/*
 * Maps a garment kind code, or a name holding a garment word, to one constant row of controller
 * fields, camera slots, collider sizes and panel builders. Rows hold pointers to Scrolling
 * members, not objects, so a caller must apply them to a controller. PanelBuilderFor takes such a
 * row and searches its builders, while StripBuilderFor needs no row and searches the accessory
 * table. Both searches take the first match, so row order is part of the data.
 */
#include "game/wardrobe/PickingTables.h"

#include <stdexcept>
#include <string>

#include "game/catalog/NameText.h"

namespace game {

namespace {

// The longer majica03_kratkirukavi must stay before majica03, or an item of that name would stop
// at the shorter prefix and get majica03odabrana.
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
// Builder names can't be derived from prefixes: pantalone01_3.4_fin_sk gives
// pantalone01_34_odabrane. It and pantalone02_fin_sk_brisolda must precede their short forms.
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
// These prefixes include _R, so a bare obuca03 matches neither row and falls back to
// obucaBezTeksturaOdabrana.
constexpr PanelBuilderRow kShoeBuilders[] = {
    {"obuca03_R", "obuca03odabrana"},
    {"obuca15_R", "obuca15odabrana"},
};

constexpr PanelBuilderRow kStripBuilders[] = {
    {"AccessoriesNaocare", "AccessoriesNaocareIzabrane"},
    {"AccessoriesNarukvice", "AccessoriesNarukviceIzabrane"},
    {"AccessoriesOgrlice", "AccessoriesOgrlicaIzabrana"},
    {"AccessoriesTasne", "AccessoriesTasnaIzabrana"},
};

using S = Scrolling;

// In the order a thumbnail name is searched for a garment word.
const GarmentKindRow kKinds[] = {
    {kTop,
     "majica",
     &S::curTop,
     &S::selectorTop,
     &S::selectorColorTop,
     &S::colorHolderTop,
     &S::curColorTop,
     2,
     9,
     1,
     {2.5f, 19, 2.5f},
     {6.5f, 19, 6.5f},
     18,
     kTopBuilders,
     "majicaBezTeksturaOdabrana"},
    {kDress,
     "haljina",
     &S::curDress,
     &S::selectorDress,
     &S::selectorColorDress,
     &S::colorHolderDress,
     &S::curColorDress,
     4,
     10,
     2,
     {4.25f, 19, 4.25f},
     {6.25f, 19, 6.25f},
     19,
     kDressBuilders,
     "haljinaBezTeksturaOdabrana"},
    {kPants,
     "pantalone",
     &S::curPants,
     &S::selectorPants,
     &S::selectorColorPants,
     &S::colorHolderPants,
     &S::curColorPants,
     3,
     11,
     3,
     {4, 19, 4},
     {6.5f, 19, 6.5f},
     21,
     kPantsBuilders,
     "pantaloneBezTeskturaOdabrane"},
    {kShoes,
     "obuca",
     &S::curShoes,
     &S::selectorShoes,
     &S::selectorColorShoes,
     &S::colorHolderShoes,
     &S::curColorShoes,
     5,
     12,
     4,
     {2.5f, 19, 2.5f},
     {6.5f, 19, 6.5f},
     17,
     kShoeBuilders,
     "obucaBezTeksturaOdabrana"},
};

// The returned view refers to table text or to `other`, so nothing is copied; `other` must outlive
// the result.
std::string_view FirstBuilder(std::span<const PanelBuilderRow> rows, std::string_view name,
                              std::string_view other) {
    for (const PanelBuilderRow& r : rows)
        if (StartsWith(name, r.prefix))
            return r.builder;
    return other;
}

}  // namespace

// Takes a plain int, so a code without a row is possible and throws instead of returning a
// default.
const GarmentKindRow& GarmentKindData(int kind) {
    for (const GarmentKindRow& k : kKinds)
        if (k.kind == kind)
            return k;
    throw std::out_of_range("no garment kind " + std::to_string(kind));
}

// The word may stand anywhere in the name. If a name held both majica and obuca, the majica row
// would win because it comes first. The pointer refers to the static table, so callers must not
// free it.
const GarmentKindRow* GarmentKindInName(std::string_view name) {
    for (const GarmentKindRow& k : kKinds)
        if (Contains(name, k.word))
            return &k;
    return nullptr;
}

std::string_view PanelBuilderFor(const GarmentKindRow& kind, std::string_view item) {
    return FirstBuilder(kind.builders, item, kind.otherBuilder);
}

// The empty fallback lets callers tell a non-accessory name from a match.
std::string_view StripBuilderFor(std::string_view name) {
    return FirstBuilder(kStripBuilders, name, {});
}

}  // namespace game
