/*
 * Flattens the catalog into one list of wearable doll objects and derives the resource names of
 * their looks. DollModels walks the hair and garment lists through AddList and then the accessory
 * kinds, and both routes end in AddModel, which appends a model and, for a pair, its left twin.
 * The path functions read `look` rather than `name`, so both twins of a pair resolve to the same
 * materials and picture. The list is rebuilt on each call, so no state is shared between callers.
 */
#include "game/data/DollModels.h"

#include <algorithm>
#include <span>

#include "game/data/Catalog.h"
#include "game/data/CategoryLists.h"
#include "game/data/ItemKinds.h"

namespace game {

namespace {

// Dresses, trousers and shoes made of a trim and a recolourable part.
constexpr std::string_view kTwoMaterials[] = {
    "haljina01_fin_sk",
    "haljina01_skracena_fin_sk",
    "haljina03_fin_sk",
    "haljina03_skracena_fin_sk",
    "haljina10_fin_sk",
    "haljina11_fin_sk",
    "haljina13_fin_sk",
    "haljina18_fin_sk",
    "pantalone01_fin_sk",
    "pantalone01_3.4_fin_sk",
    "pantalone01_plitke_fin_sk",
    "pantalone02_fin_sk",
    "pantalone02_fin_sk_brisolda",
    "pantalone12_fin_sk",
    "obuca06_R_fin_sk",
    "obuca12_R_fin_sk",
    "obuca13_R_fin_sk",
    "obuca14_R_fin_sk",
    "obuca15_R_fin_sk",
};

// One-material models whose decal stays when a texture is put on them.
struct KeptDecal {
    std::string_view model;
    std::string_view decal;
};
constexpr KeptDecal kKeptDecals[] = {
    {"pantalone03_fin_sk", "pantalone03Decal"},
    {"pantalone04_fin_sk", "pantalone04Decal"},
    {"obuca03_R_fin_sk", "obuca03Decal"},
    {"obuca10_R_fin_sk", "obuca10Decal"},
};

bool TwoMaterials(std::string_view name) {
    return std::find(std::begin(kTwoMaterials), std::end(kTwoMaterials), name) !=
           std::end(kTwoMaterials);
}

// An exact name match against kKeptDecals; the view returned points at a string literal, so a
// DollModel can hold it without owning it.
std::string_view KeptDecalOf(std::string_view name) {
    for (const KeptDecal& k : kKeptDecals)
        if (k.model == name)
            return k.decal;
    return {};
}

void AddModel(std::vector<DollModel>& out, std::string name, DollPart part, int number) {
    const bool pair = HasLeftTwin(name);
    // The material and decal tables list shoes under their right-hand names, so both lookups must
    // use `name` before the twin is renamed. Copying `m` then hands the results to the left one:
    // obuca06_R_fin_sk and its twin both get two materials, the same number and the right shoe's
    // look.
    DollModel m{name, part, number, false, TwoMaterials(name), KeptDecalOf(name), name};
    out.push_back(m);
    if (pair) {
        m.name = LeftTwin(name);
        m.leftTwin = true;
        out.push_back(m);
    }
}

// The models of the kind's list entries.
void AddList(std::vector<DollModel>& out, ItemKind kind, DollPart part) {
    const ItemKindRow& row = KindRow(kind);
    int number = 0;
    // A list can mix kinds, as tights share the shoe list and coats the top list, so entries of
    // another category are skipped and do not use up a number.
    for (const CatalogEntry& e : data::CatalogListRow(row.list).entries())
        if (e.category == row.prefix)
            AddModel(out, e.name(), part, number++);
}

}  // namespace

std::vector<DollModel> DollModels() {
    std::vector<DollModel> out;
    AddList(out, ItemKind::Hair, DollPart::Hair);
    AddList(out, ItemKind::Top, DollPart::Top);
    AddList(out, ItemKind::Dress, DollPart::Dress);
    AddList(out, ItemKind::Pants, DollPart::Pants);
    AddList(out, ItemKind::Shoes, DollPart::Shoe);
    // Matched by position with AccessoryKinds(), so both need the same order and the same length.
    const DollPart accessoryParts[] = {DollPart::Glasses, DollPart::Bracelet, DollPart::Necklace,
                                       DollPart::Bag};
    std::span<const AccessoryKind> kinds = AccessoryKinds();
    for (size_t k = 0; k < kinds.size(); ++k) {
        int number = 0;
        for (std::string_view model : kinds[k].models)
            AddModel(out, std::string(kinds[k].kindWord) + std::string(model), accessoryParts[k],
                     number++);
    }
    return out;
}

bool IsGarment(DollPart part) {
    return part == DollPart::Top || part == DollPart::Dress || part == DollPart::Pants ||
           part == DollPart::Shoe;
}

engine::Color StartDecalColor(const DollModel& m) {
    return m.decal.empty() ? engine::Color::white() : engine::Color::black();
}

std::string DollMaterialPath(const DollModel& m) {
    return "Doll/" + m.look;
}

std::string DollTrimMaterialPath(const DollModel& m) {
    return "Doll/" + m.look + "Trim";
}

std::string DollPicturePath(const DollModel& m) {
    return "DollArt/" + m.look;
}

}  // namespace game
