// Emptying a garment colour panel before it is rebuilt or closed.
#include "engine/base/Errors.h"
#include "engine/base/Ref.h"
#include "game/catalog/NameText.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/Catalog.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

namespace {

constexpr float kPanelRestHeight = 9.3f;

}  // namespace

void Scrolling::DeleteChilds2(const Ref<GameObject>& obj) {
    Transform& panel = obj->transform();
    if (panel.childCount() == 0)
        return;
    const std::string& first = panel.GetChild(0).gameObject().name();
    if (Contains(first, "majica")) {
        ParkMarker(*selectorColorTop);
        if (lastWasTexture && curTop)
            SettleAfterTexture(*curTop, nullptr, curColorTop, false);
    } else if (Contains(first, "haljina")) {
        ParkMarker(*selectorColorDress);
        if (lastWasTexture && curDress)
            SettleAfterTexture(*curDress, nullptr, curColorDress, false);
    } else if (Contains(first, "pantalone")) {
        ParkMarker(*selectorColorPants);
        if (lastWasTexture && curPants)
            SettleAfterTexture(*curPants, nullptr, curColorPants, true);
    } else if (Contains(first, "obuca")) {
        if (lastWasTexture) {
            // Nothing has marked the shoe panel yet before the first shoe marker is placed.
            if (curSelectorShoes)
                ParkMarker(*curSelectorShoes);
            if (curShoes) {
                const std::string& right = curShoes->name();
                Ref<GameObject> twin =
                    HasLeftTwin(right) ? ChildNamed(*doll, LeftTwin(right)) : nullptr;
                SettleAfterTexture(*curShoes, twin.get(), curColorShoes, true);
            }
        } else {
            ParkMarker(*selectorColorShoes);
        }
    }
    // A marker still on an entry would be destroyed with it.
    for (auto* m : {&selectorColorHair, &selectorColorTop, &selectorColorDress, &selectorColorPants,
                    &selectorColorShoes})
        if (*m && (*m)->IsChildOf(panel))
            ParkMarker(**m);
    DestroyEntries(panel);
    const Vector3 at = panel.position();
    panel.setPosition({at.x, kPanelRestHeight, at.z});
}

void Scrolling::DeleteChilds(const Ref<GameObject>& obj) {
    obj->SetActive(false);
}

void Scrolling::SettleAfterTexture(GameObject& garment, GameObject* twin, Color& remembered,
                                   bool twoMaterialRule) {
    auto worn = garment.GetComponent<engine::Renderer>();
    auto pair = twin ? twin->GetComponent<engine::Renderer>() : nullptr;
    // Slot `i` of the twin when it has one.
    auto twinSlot = [&](size_t i) -> engine::MaterialPtr {
        if (!pair || pair->sharedMaterials.size() <= i)
            return nullptr;
        return pair->materials()[i];
    };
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
    remembered = m->color();
    if (!m->HasProperty("_RimColor"))
        return;
    m->SetColor("_RimColor", RimColor());
    if (auto t = twinSlot(two ? 1 : 0))
        t->SetColor("_RimColor", RimColor());
}

}  // namespace game
