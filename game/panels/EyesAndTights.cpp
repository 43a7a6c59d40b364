// Eye and tights entries: the eye picture on both eyes with the make-up panel, the tights
// picture as the body's decal with the (empty) shoe colour panel.
#include "engine/core/Engine.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/ItemKinds.h"
#include "game/panels/PanelSteps.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

using namespace panel_steps;

namespace {

const ItemKindRow& kEyes = KindRow(ItemKind::Eyes);
const ItemKindRow& kTights = KindRow(ItemKind::Tights);
constexpr Vector3 kClosedSize{6.5f, 19, 3.5f};
constexpr Vector3 kClosedCenter{-1, 0, 0};
// Bare legs, whatever picture carries the name.
constexpr const char* kNoTights = "Carapa01";

}  // namespace

void Scrolling::OkoSelected() {
    click->Play();
    colorHolder->SetActive(false);
    tempOko = engine::Resources::Load<engine::Texture>(clickedItem);
    OwnMaterial(*okoD).setMainTexture(tempOko);
    OwnMaterial(*okoL).setMainTexture(tempOko);
    GameObject& makeupMarker = selectorSminka->gameObject();
    if (!makeupMarker.activeSelf())
        makeupMarker.SetActive(true);
    selectorSminka->setLocalPosition({0, 0, -1});
    selectorSminka->setLocalScale({1.5f, 1.5f, 1.5f});

    selectedItem = engine::Find(clickedItem);
    PlaceSelector(*selectorOko, *ChildNamed(*hairScrollerHolder, clickedItem));
    firstOko = false;
    category = clickedItem;
    if (!selectedItem)
        return;

    OpenPanelCollider(*this);
    colorPickerBound->gameObject().SetActive(true);
    selectedItemName = clickedItem;
    // Switched off and on so the panel starts afresh.
    makeupHolder->SetActive(false);
    makeupHolder->SetActive(true);
    camMove = zoomedOutOnClick ? kZoomedOpenSlot : kEyes.openSlot;
    TogglePanel(*this, colorPickerBound->gameObject().activeSelf(), kEyes.closedSlot, kClosedSize,
                kClosedCenter, [this] {
                    colorPickerBound->gameObject().SetActive(false);
                    makeupHolder->SetActive(false);
                });
    lastPosition = makeupHolder->activeSelf() ? kEyes.openSlot : kEyes.closedSlot;
}

void Scrolling::CarapaSelected() {
    ParkBuyDialog();
    Ref<GameObject> entry = ChildNamed(*hairScrollerHolder, clickedItem);
    category = clickedItem;
    selectedItem = entry;
    PlaceSelector(*selectorCarapa, *entry);
    firstCarapa = false;
    if (IsLocked(entry->GetComponent<ItemProperties>()->condition)) {
        LockedItemClicked();
        return;
    }

    tempCarapa =
        clickedItem == kNoTights ? nullptr : engine::Resources::Load<engine::Texture>(clickedItem);
    OwnMaterial(*ChildNamed(*doll, "Telo")).SetTexture("_DecalTex", tempCarapa);
    engine::Debug::Log("Carapa " + (tempCarapa ? tempCarapa->name : std::string("null")));

    OpenPanelCollider(*this);
    colorPickerBound->gameObject().SetActive(true);
    selectedItemName = clickedItem;
    for (auto* panel : {&colorHolder, &colorHolderTop, &colorHolderDress, &colorHolderPants,
                        &colorHolderShoes, &colorHolderAcc})
        (*panel)->SetActive(false);
    colorHolderShoes->SetActive(true);
    camMove = zoomedOutOnClick ? kZoomedOpenSlot : kTights.openSlot;
    TogglePanel(*this, colorPickerBound->gameObject().activeSelf(), kTights.closedSlot, kClosedSize,
                kClosedCenter, [this] {
                    colorPickerBound->gameObject().SetActive(false);
                    DeleteChilds2(colorHolderShoes);
                    colorHolderShoes->SetActive(false);
                });
    lastPosition = colorHolderShoes->activeSelf() ? kTights.openSlot : kTights.closedSlot;
}

}  // namespace game
