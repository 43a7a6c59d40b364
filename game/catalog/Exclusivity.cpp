// One garment or accessory of a kind at a time, and a dress never with a top, trousers or coat.
#include <string_view>

#include "game/catalog/ItemLists.h"
#include "game/catalog/NameText.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/Catalog.h"
#include "game/data/ItemKinds.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Outfit.h"

namespace game {

namespace {

bool Excludes(const ItemKindRow& row, const std::string& name, const std::string& selected) {
    if (StartsWith(name, row.prefix) && name != selected)
        return true;
    const ItemKindRow* kind = KindStartingName(name);
    return kind && row.excludesKind(kind->kind);
}

}  // namespace

void ItemLists::DeselectOthers(const Ref<GameObject>& selected, int cathegory) {
    GameObject& chosen = *selected;
    const ItemKindRow* row = ExclusiveKind(cathegory);
    Transform* parent = chosen.transform().parentPtr();
    if (row && parent) {
        const std::vector<Transform*> siblings = parent->children();
        for (Transform* s : siblings) {
            GameObject& sibling = s->gameObject();
            if (&sibling == &chosen || !Excludes(*row, sibling.name(), chosen.name()))
                continue;
            sibling.SetActive(false);
            for (Ref<Transform> Panels::*m : row->parked)
                if (m)
                    (panels_->*m)->setPosition(panels_->selectorNeutralPosition);
            // The caller has made the chosen bracelet `curNarukvica`; its twin is shown again
            // by the caller afterwards.
            if (row->kind == ItemKind::Bracelets && outfit_->curNarukvica &&
                HasLeftTwin(outfit_->curNarukvica->name()))
                if (auto twin = ChildNamed(*outfit_->doll, LeftTwin(outfit_->curNarukvica->name())))
                    twin->SetActive(false);
        }
    }
    chosen.SetActive(true);
}

}  // namespace game
