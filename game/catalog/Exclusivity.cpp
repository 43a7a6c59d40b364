// One garment or accessory of a kind at a time, and a dress never with a top, trousers or coat.
#include <string_view>

#include "game/catalog/NameText.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/Catalog.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

namespace {

using Marker = Ref<Transform> Scrolling::*;

struct ExclusivityRow {
    int code;
    // Siblings with this prefix but another name are hidden.
    std::string_view kind;
    // Siblings with any of these prefixes are hidden whatever their name.
    std::string_view excluded[3];
    // Moved to the parking place (keeping their parent) whenever a sibling is hidden.
    Marker parked[2];
};

constexpr int kBracelets = 9;

constexpr ExclusivityRow kRows[] = {
    {1, "frizura", {}, {}},
    {2, "majica", {"haljina"}, {&Scrolling::selectorDress, nullptr}},
    {3, "pantalone", {"haljina"}, {&Scrolling::selectorDress, nullptr}},
    {4,
     "haljina",
     {"pantalone", "majica", "kaput"},
     {&Scrolling::selectorTop, &Scrolling::selectorPants}},
    {5, "obuca", {}, {}},
    {6, "Accessories", {}, {}},
    {7, "kaput", {"haljina"}, {}},
    {8, "Naocare", {}, {}},
    {kBracelets, "Narukvica", {}, {}},
    {10, "Ogrlica", {}, {}},
    {11, "Torbica", {}, {}},
};

bool Excludes(const ExclusivityRow& row, const std::string& name, const std::string& selected) {
    if (StartsWith(name, row.kind) && name != selected)
        return true;
    for (std::string_view p : row.excluded)
        if (!p.empty() && StartsWith(name, p))
            return true;
    return false;
}

}  // namespace

void Scrolling::DeselectOthers(const Ref<GameObject>& selected, int cathegory) {
    GameObject& chosen = *selected;
    const ExclusivityRow* row = nullptr;
    for (const ExclusivityRow& r : kRows)
        if (r.code == cathegory)
            row = &r;
    Transform* parent = chosen.transform().parentPtr();
    if (row && parent) {
        const std::vector<Transform*> siblings = parent->children();
        for (Transform* s : siblings) {
            GameObject& sibling = s->gameObject();
            if (&sibling == &chosen || !Excludes(*row, sibling.name(), chosen.name()))
                continue;
            sibling.SetActive(false);
            for (Marker m : row->parked)
                if (m)
                    (this->*m)->setPosition(selectorNeutralPosition);
            // The caller has made the chosen bracelet `curNarukvica`; its twin is shown again
            // by the caller afterwards.
            if (cathegory == kBracelets && curNarukvica && HasLeftTwin(curNarukvica->name()))
                if (auto twin = ChildNamed(*doll, LeftTwin(curNarukvica->name())))
                    twin->SetActive(false);
        }
    }
    chosen.SetActive(true);
}

}  // namespace game
