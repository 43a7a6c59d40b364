// A tap on a hairstyle or a garment in the item list: wear it and open its colour panel.
#include "engine/base/Errors.h"
#include "engine/base/Ref.h"
#include "engine/components/BoxCollider.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/Catalog.h"
#include "game/data/ItemKinds.h"
#include "game/wardrobe/GarmentMaterials.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

namespace {

// All four channels 0: no colour cube of the kind tapped yet.
bool NotAllZero(const Color& c) {
    // Opaque black still counts as a chosen colour, because its alpha differs from clear.
    return c != Color::clear();
}

// An entry without ItemProperties counts as unlocked.
bool EntryLocked(GameObject& entry) {
    auto props = entry.GetComponent<ItemProperties>();
    return props && IsLocked(props->condition);
}

}  // namespace

void Outfit::PickHairstyle() {
    wallet_->ParkBuyDialog();
    panels_->makeupHolder->SetActive(false);
    lists_->selectedItem = ChildNamed(*lists_->hairScrollerHolder, gesture_->clickedItem);
    panels_->PlaceSelector(*panels_->selectorHair, *lists_->selectedItem);
    lists_->category = gesture_->clickedItem;
    // Selection and category are set before this test, so a locked entry is already the selected
    // one when LockedItemClicked runs.
    if (EntryLocked(*lists_->selectedItem))
        wallet_->LockedItemClicked();
    else
        panels_->OtkljucanaFrizuraSelected();
}

// One routine serves every garment kind: the kind's row holds member pointers that choose the
// marker, worn field and panel to work on, along with its colliders and camera slots. A kind
// missing from the wears table would be recorded as worn but get no wear step.
void Outfit::PickGarment(ItemKind kind) {
    const ItemKindRow& k = KindRow(kind);
    const std::string name = gesture_->clickedItem;
    wallet_->ParkBuyDialog();
    lists_->selectedItem = ChildNamed(*lists_->hairScrollerHolder, name);
    lists_->category = name;
    Transform& listMarker = *(panels_->*k.marker);
    panels_->PlaceSelector(listMarker, *lists_->selectedItem);
    if (kind == ItemKind::Top)
        listMarker.setLocalScale({1.5f, 1.5f, 1.5f});
    // Leaving here keeps the doll's garment, collider and camera as they were; only the list
    // selection has moved.
    if (EntryLocked(*lists_->selectedItem)) {
        wallet_->LockedItemClicked();
        return;
    }

    // A reference to the outfit's own field, so the assignment records the garment. It has to come
    // before the wear step, since ShoeTwin looks up the left shoe from curShoes.
    Ref<GameObject>& worn = this->*k.worn;
    worn = ChildNamed(*doll, name);
    using Wear = void (Outfit::*)(GameObject&);
    const std::pair<ItemKind, Wear> wears[] = {{ItemKind::Top, &Outfit::WearTop},
                                               {ItemKind::Dress, &Outfit::WearDress},
                                               {ItemKind::Pants, &Outfit::WearPants},
                                               {ItemKind::Shoes, &Outfit::WearShoes}};
    for (const auto& [garment, wear] : wears)
        if (garment == kind)
            (this->*wear)(*worn);
    // While zoomed out the size is not remembered, so ZoomToggle still restores the one saved in
    // the normal view.
    if (stages_->zoomedOutOnClick)
        stages_->SetDollCollider(k.zoomedCollider, false);
    else
        stages_->SetDollCollider(k.collider, true);

    panels_->colorPickerBound->gameObject().SetActive(true);
    gesture_->selectedItemName = name;
    // Every colour panel is hidden first, so only the one for this kind can be showing afterwards.
    for (Ref<GameObject>* panel :
         {&panels_->colorHolder, &panels_->colorHolderTop, &panels_->colorHolderDress,
          &panels_->colorHolderPants, &panels_->colorHolderShoes, &panels_->colorHolderAcc})
        (*panel)->SetActive(false);

    panels_->BuildColorPanel(std::string(k.PanelBuilderFor(name)));

    GameObject& panel = *(panels_->*k.panel);
    panel.SetActive(true);
    stages_->camMove = stages_->zoomedOutOnClick ? kZoomedOpenSlot : k.openSlot;
    PanelToggle({RefTo(panel), true, k.closedSlot});
    // PanelToggle may just have hidden the panel, so its state is read back here. ZoomToggle
    // returns to this slot, and it must match whether the panel is open.
    stages_->lastPosition = panel.activeSelf() ? k.openSlot : k.closedSlot;
}

void Outfit::WearTop(GameObject& top) {
    if (NotAllZero(curColorTop)) {
        GiveRim(*MaterialsOf(top).first, lists_->RimColor());
        firstTop = false;
    }
    lists_->DeselectOthers(RefTo(top), KindCode(ItemKind::Top));
}

void Outfit::WearDress(GameObject& dress) {
    firstDress = false;
    const GarmentMaterials m = MaterialsOf(dress);
    // A dress with a trim takes the rim at once on slot 1; a one-material dress takes it only
    // after a dress colour has been chosen.
    if (m.two() || NotAllZero(curColorDress))
        GiveRim(m.coloured(), lists_->RimColor());
    lists_->DeselectOthers(RefTo(dress), KindCode(ItemKind::Dress));
}

void Outfit::WearPants(GameObject& pants) {
    firstPants = false;
    const GarmentMaterials m = MaterialsOf(pants);
    if (m.two()) {
        // The trim turns black only once a pants colour has been chosen, while the rim on slot 1
        // does not wait for one.
        if (NotAllZero(curColorPants))
            m.first->setColor(Color::black());
        GiveRim(*m.second, lists_->RimColor());
    } else if (NotAllZero(curColorPants)) {
        GiveRim(*m.first, lists_->RimColor());
    }
    lists_->DeselectOthers(RefTo(pants), KindCode(ItemKind::Pants));
}

void Outfit::WearShoes(GameObject& right) {
    firstShoes = false;
    // DeselectOthers is told only about the right shoe, so the left one is switched on after it.
    lists_->DeselectOthers(RefTo(right), KindCode(ItemKind::Shoes));
    GameObject& left = ShoeTwin();
    left.SetActive(true);
    const GarmentMaterials r = MaterialsOf(right);
    const GarmentMaterials l = MaterialsOf(left);
    const bool coloured = NotAllZero(curColorShoes);
    if (r.two()) {
        if (coloured) {
            r.first->setColor(Color::black());
            l.first->setColor(Color::black());
        }
    } else if (!coloured) {
        // One-material shoes with no colour chosen yet get no rim.
        return;
    }
    if (r.coloured().HasProperty("_RimColor")) {
        GiveRim(r.coloured(), lists_->RimColor());
        l.coloured().SetColor("_RimColor", lists_->RimColor());
    }
}

GameObject& Outfit::ShoeTwin() {
    const std::string& right = curShoes->name();
    Ref<GameObject> twin = ChildNamed(*doll, LeftTwin(right));
    // Finding the right shoe itself counts as having no twin, since both sides would then be the
    // same object.
    if (!twin || twin->name() == right)
        throw engine::MissingReference("no left twin of \"" + right + "\"");
    return *twin;
}

}  // namespace game
