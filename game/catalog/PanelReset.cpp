// Emptying a garment colour panel before it is rebuilt or closed.
#include "engine/base/Errors.h"
#include "engine/base/Ref.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/NameText.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/Catalog.h"
#include "game/data/ItemKinds.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Outfit.h"

namespace game {

namespace {

// ClonePanelEntry measures a panel's scroll from this same height, so the two values must change
// together.
constexpr float kPanelRestHeight = 9.3f;

}  // namespace

// The first entry's name decides the kind for the whole panel, so a panel must hold entries of one
// kind. An empty panel returns at once and keeps its height.
void ItemLists::DeleteChilds2(const Ref<GameObject>& obj) {
    Transform& panel = obj->transform();
    if (panel.childCount() == 0)
        return;
    const std::string& first = panel.GetChild(0).gameObject().name();
    // Without a garment kind both branches are skipped and just the common clean-up below runs.
    const ItemKindRow* kind = GarmentKindInName(first);
    if (kind && kind->kind != ItemKind::Shoes) {
        panels_->ParkMarker(*(panels_->*kind->colorMarker));
        // The worn colour is settled only if a texture was the last thing applied; pants are the
        // one kind in this branch with the two-material rule.
        if (const Ref<GameObject>& worn = outfit_->*kind->worn; outfit_->lastWasTexture && worn)
            SettleAfterTexture(*worn, nullptr, outfit_->*kind->curColor,
                               kind->kind == ItemKind::Pants);
    } else if (kind) {
        if (outfit_->lastWasTexture) {
            // Nothing has marked the shoe panel yet before the first shoe marker is placed.
            if (panels_->curSelectorShoes)
                panels_->ParkMarker(*panels_->curSelectorShoes);
            if (outfit_->curShoes) {
                const std::string& right = outfit_->curShoes->name();
                // No twin is a valid case: SettleAfterTexture then works on the right shoe alone.
                Ref<GameObject> twin =
                    HasLeftTwin(right) ? ChildNamed(*outfit_->doll, LeftTwin(right)) : nullptr;
                SettleAfterTexture(*outfit_->curShoes, twin.get(), outfit_->curColorShoes, true);
            }
        } else {
            panels_->ParkMarker(*panels_->selectorColorShoes);
        }
    }
    // A marker still on an entry would be destroyed with it.
    for (auto* m :
         {&panels_->selectorColorHair, &panels_->selectorColorTop, &panels_->selectorColorDress,
          &panels_->selectorColorPants, &panels_->selectorColorShoes})
        if (*m && (*m)->IsChildOf(panel))
            panels_->ParkMarker(**m);
    DestroyEntries(panel);
    // Back at rest height, the scroll offset of the next thumbnails is zero.
    const Vector3 at = panel.position();
    panel.setPosition({at.x, kPanelRestHeight, at.z});
}

void ItemLists::DeleteChilds(const Ref<GameObject>& obj) {
    // Hides the panel and keeps its entries, markers and colours as they are.
    obj->SetActive(false);
}

void ItemLists::SettleAfterTexture(GameObject& garment, GameObject* twin, Color& remembered,
                                   bool twoMaterialRule) {
    auto worn = garment.GetComponent<engine::Renderer>();
    auto pair = twin ? twin->GetComponent<engine::Renderer>() : nullptr;
    // Slot `i` of the twin when it has one.
    auto twinSlot = [&](size_t i) -> engine::MaterialPtr {
        // The slot count is checked first, so a twin with fewer materials is skipped instead of
        // read past its end.
        if (!pair || pair->sharedMaterials.size() <= i)
            return nullptr;
        return pair->materials()[i];
    };
    // With exactly two materials, slot 0 turns black and slot 1 supplies the remembered colour; in
    // other cases the first material does.
    const bool two = twoMaterialRule && worn->sharedMaterials.size() == 2;
    if (two) {
        std::vector<engine::MaterialPtr> mats = worn->materials();
        if (mats[0])
            mats[0]->setColor(Color::black());
        if (auto m = twinSlot(0))
            m->setColor(Color::black());
    }
    engine::MaterialPtr m = two ? worn->materials()[1] : worn->material();
    if (!m)
        throw engine::MissingReference("\"" + garment.name() + "\" has no material");
    // Stored before the rim check, so the colour is kept even for a material without a rim.
    remembered = m->color();
    if (!m->HasProperty("_RimColor"))
        return;
    m->SetColor("_RimColor", RimColor());
    if (auto t = twinSlot(two ? 1 : 0))
        t->SetColor("_RimColor", RimColor());
}

}  // namespace game
