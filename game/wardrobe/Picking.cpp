// A tap on a hairstyle or a garment in the item list: wear it and open its colour panel.
#include "engine/base/Errors.h"
#include "engine/base/Ref.h"
#include "engine/components/BoxCollider.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/Catalog.h"
#include "game/wardrobe/GarmentMaterials.h"
#include "game/wardrobe/PickingTables.h"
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

void Scrolling::ParkBuyDialog() {
    StowBuyDialog();
    zzBuyItem->transform().GetChild(0).gameObject().GetComponent<engine::BoxCollider>()->enabled =
        true;
    click->Play();
}

void Scrolling::PlaceSelector(Transform& marker, GameObject& entry) {
    const Vector3 at = entry.transform().position();
    marker.setPosition({at.x, at.y, selectorNeutralPosition.z});
    marker.SetParent(&entry.transform());
}

void Scrolling::SetDollCollider(const Vector3& size, bool remember) {
    dollCollider->size = size;
    dollCollider->center = {0, 0, 0};
    if (remember) {
        lastColliderSize2 = size;
        lastColliderCenter2 = {0, 0, 0};
    }
}

void Scrolling::PickHairstyle() {
    ParkBuyDialog();
    makeupHolder->SetActive(false);
    selectedItem = ChildNamed(*hairScrollerHolder, clickedItem);
    PlaceSelector(*selectorHair, *selectedItem);
    category = clickedItem;
    if (EntryLocked(*selectedItem))
        LockedItemClicked();
    else
        OtkljucanaFrizuraSelected();
}

void Scrolling::PickGarment(int kind) {
    const GarmentKindRow& k = GarmentKindData(kind);
    const std::string name = clickedItem;
    ParkBuyDialog();
    selectedItem = ChildNamed(*hairScrollerHolder, name);
    category = name;
    Transform& listMarker = *(this->*k.listSelector);
    PlaceSelector(listMarker, *selectedItem);
    if (kind == kTop)
        listMarker.setLocalScale({1.5f, 1.5f, 1.5f});
    if (EntryLocked(*selectedItem)) {
        LockedItemClicked();
        return;
    }

    Ref<GameObject>& worn = this->*k.worn;
    worn = ChildNamed(*doll, name);
    switch (kind) {
        case kTop:
            WearTop(*worn);
            break;
        case kDress:
            WearDress(*worn);
            break;
        case kPants:
            WearPants(*worn);
            break;
        case kShoes:
            WearShoes(*worn);
            break;
    }
    if (zoomedOutOnClick)
        SetDollCollider(k.zoomedCollider, false);
    else
        SetDollCollider(k.collider, true);

    colorPickerBound->gameObject().SetActive(true);
    selectedItemName = name;
    for (Ref<GameObject>* panel : {&colorHolder, &colorHolderTop, &colorHolderDress,
                                   &colorHolderPants, &colorHolderShoes, &colorHolderAcc})
        (*panel)->SetActive(false);

    BuildColorPanel(std::string(PanelBuilderFor(k, name)));

    GameObject& panel = *(this->*k.panel);
    panel.SetActive(true);
    camMove = zoomedOutOnClick ? kZoomedOpenSlot : k.openSlot;
    PanelToggle({RefTo(panel), true, k.closedSlot});
    lastPosition = panel.activeSelf() ? k.openSlot : k.closedSlot;
}

void Scrolling::WearTop(GameObject& top) {
    if (NotAllZero(curColorTop)) {
        GiveRim(*MaterialsOf(top).first, RimColor());
        firstTop = false;
    }
    DeselectOthers(RefTo(top), GarmentKindData(kTop).exclusivityCode);
}

void Scrolling::WearDress(GameObject& dress) {
    firstDress = false;
    const GarmentMaterials m = MaterialsOf(dress);
    if (m.two() || NotAllZero(curColorDress))
        GiveRim(m.coloured(), RimColor());
    DeselectOthers(RefTo(dress), GarmentKindData(kDress).exclusivityCode);
}

void Scrolling::WearPants(GameObject& pants) {
    firstPants = false;
    const GarmentMaterials m = MaterialsOf(pants);
    if (m.two()) {
        if (NotAllZero(curColorPants))
            m.first->setColor(Color::black());
        GiveRim(*m.second, RimColor());
    } else if (NotAllZero(curColorPants)) {
        GiveRim(*m.first, RimColor());
    }
    DeselectOthers(RefTo(pants), GarmentKindData(kPants).exclusivityCode);
}

void Scrolling::WearShoes(GameObject& right) {
    firstShoes = false;
    DeselectOthers(RefTo(right), GarmentKindData(kShoes).exclusivityCode);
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
        return;
    }
    if (r.coloured().HasProperty("_RimColor")) {
        GiveRim(r.coloured(), RimColor());
        l.coloured().SetColor("_RimColor", RimColor());
    }
}

GameObject& Scrolling::ShoeTwin() {
    const std::string& right = curShoes->name();
    Ref<GameObject> twin = ChildNamed(*doll, LeftTwin(right));
    if (!twin || twin->name() == right)
        throw engine::MissingReference("no left twin of \"" + right + "\"");
    return *twin;
}

}  // namespace game
