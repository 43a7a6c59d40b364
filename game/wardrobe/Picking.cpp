// A tap on a hairstyle or a garment in the item list: wear it and open its colour panel.
#include "engine/components/BoxCollider.h"
#include "engine/core/Engine.h"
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
    return c != Color::clear();
}

bool EntryLocked(GameObject& entry) {
    auto props = entry.GetComponent<ItemProperties>();
    return props && IsLocked(props->condition);
}

}  // namespace

void Scrolling::SetDollCollider(const Vector3& size, bool remember) {
    stages.dollCollider->size = size;
    stages.dollCollider->center = {0, 0, 0};
    if (remember) {
        stages.lastColliderSize2 = size;
        stages.lastColliderCenter2 = {0, 0, 0};
    }
}

void Scrolling::PickHairstyle() {
    wallet.ParkBuyDialog();
    panels.makeupHolder->SetActive(false);
    lists.selectedItem = ChildNamed(*lists.hairScrollerHolder, gesture.clickedItem);
    panels.PlaceSelector(*panels.selectorHair, *lists.selectedItem);
    lists.category = gesture.clickedItem;
    if (EntryLocked(*lists.selectedItem))
        wallet.LockedItemClicked();
    else
        panels.OtkljucanaFrizuraSelected();
}

void Scrolling::PickGarment(ItemKind kind) {
    const ItemKindRow& k = KindRow(kind);
    const std::string name = gesture.clickedItem;
    wallet.ParkBuyDialog();
    lists.selectedItem = ChildNamed(*lists.hairScrollerHolder, name);
    lists.category = name;
    Transform& listMarker = *(panels.*k.marker);
    panels.PlaceSelector(listMarker, *lists.selectedItem);
    if (kind == ItemKind::Top)
        listMarker.setLocalScale({1.5f, 1.5f, 1.5f});
    if (EntryLocked(*lists.selectedItem)) {
        wallet.LockedItemClicked();
        return;
    }

    Ref<GameObject>& worn = outfit.*k.worn;
    worn = ChildNamed(*outfit.doll, name);
    using Wear = void (Scrolling::*)(GameObject&);
    const std::pair<ItemKind, Wear> wears[] = {{ItemKind::Top, &Scrolling::WearTop},
                                               {ItemKind::Dress, &Scrolling::WearDress},
                                               {ItemKind::Pants, &Scrolling::WearPants},
                                               {ItemKind::Shoes, &Scrolling::WearShoes}};
    for (const auto& [garment, wear] : wears)
        if (garment == kind)
            (this->*wear)(*worn);
    if (stages.zoomedOutOnClick)
        SetDollCollider(k.zoomedCollider, false);
    else
        SetDollCollider(k.collider, true);

    panels.colorPickerBound->gameObject().SetActive(true);
    gesture.selectedItemName = name;
    for (Ref<GameObject>* panel :
         {&panels.colorHolder, &panels.colorHolderTop, &panels.colorHolderDress,
          &panels.colorHolderPants, &panels.colorHolderShoes, &panels.colorHolderAcc})
        (*panel)->SetActive(false);

    panels.BuildColorPanel(std::string(k.PanelBuilderFor(name)));

    GameObject& panel = *(panels.*k.panel);
    panel.SetActive(true);
    stages.camMove = stages.zoomedOutOnClick ? kZoomedOpenSlot : k.openSlot;
    PanelToggle({RefTo(panel), true, k.closedSlot});
    stages.lastPosition = panel.activeSelf() ? k.openSlot : k.closedSlot;
}

void Scrolling::WearTop(GameObject& top) {
    if (NotAllZero(outfit.curColorTop)) {
        GiveRim(*MaterialsOf(top).first, lists.RimColor());
        outfit.firstTop = false;
    }
    lists.DeselectOthers(RefTo(top), KindCode(ItemKind::Top));
}

void Scrolling::WearDress(GameObject& dress) {
    outfit.firstDress = false;
    const GarmentMaterials m = MaterialsOf(dress);
    if (m.two() || NotAllZero(outfit.curColorDress))
        GiveRim(m.coloured(), lists.RimColor());
    lists.DeselectOthers(RefTo(dress), KindCode(ItemKind::Dress));
}

void Scrolling::WearPants(GameObject& pants) {
    outfit.firstPants = false;
    const GarmentMaterials m = MaterialsOf(pants);
    if (m.two()) {
        if (NotAllZero(outfit.curColorPants))
            m.first->setColor(Color::black());
        GiveRim(*m.second, lists.RimColor());
    } else if (NotAllZero(outfit.curColorPants)) {
        GiveRim(*m.first, lists.RimColor());
    }
    lists.DeselectOthers(RefTo(pants), KindCode(ItemKind::Pants));
}

void Scrolling::WearShoes(GameObject& right) {
    outfit.firstShoes = false;
    lists.DeselectOthers(RefTo(right), KindCode(ItemKind::Shoes));
    GameObject& left = ShoeTwin();
    left.SetActive(true);
    const GarmentMaterials r = MaterialsOf(right);
    const GarmentMaterials l = MaterialsOf(left);
    const bool coloured = NotAllZero(outfit.curColorShoes);
    if (r.two()) {
        if (coloured) {
            r.first->setColor(Color::black());
            l.first->setColor(Color::black());
        }
    } else if (!coloured) {
        return;
    }
    if (r.coloured().HasProperty("_RimColor")) {
        GiveRim(r.coloured(), lists.RimColor());
        l.coloured().SetColor("_RimColor", lists.RimColor());
    }
}

GameObject& Scrolling::ShoeTwin() {
    const std::string& right = outfit.curShoes->name();
    Ref<GameObject> twin = ChildNamed(*outfit.doll, LeftTwin(right));
    if (!twin || twin->name() == right)
        throw engine::MissingReference("no left twin of \"" + right + "\"");
    return *twin;
}

}  // namespace game
