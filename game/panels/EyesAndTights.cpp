// Eye and tights entries: the eye picture on both eyes with the make-up panel, the tights
// picture as the body's decal with the (empty) shoe colour panel.
#include "engine/core/Engine.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/Catalog.h"
#include "game/data/ItemKinds.h"
#include "game/economy/Wallet.h"
#include "game/panels/PanelSteps.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Gesture.h"
#include "game/wardrobe/Outfit.h"
#include "game/wardrobe/Stages.h"

namespace game {

using namespace panel_steps;

namespace {

// Both references bind during static initialisation, so KindRow must not depend on globals of
// another source file that are initialised at run time.
const ItemKindRow& kEyes = KindRow(ItemKind::Eyes);
const ItemKindRow& kTights = KindRow(ItemKind::Tights);

}  // namespace

// Puts the clicked picture on both eyes first and opens the make-up panel after. The selected
// name, the shown panel and camMove are set before TogglePanel, which may undo the opening on a
// second tap.
void Panels::OkoSelected() {
    stages_->click->Play();
    colorHolder->SetActive(false);
    outfit_->tempOko = engine::Resources::Load<engine::Texture>(gesture_->clickedItem);
    OwnMaterial(*outfit_->okoD).setMainTexture(outfit_->tempOko);
    OwnMaterial(*outfit_->okoL).setMainTexture(outfit_->tempOko);
    GameObject& makeupMarker = selectorSminka->gameObject();
    if (!makeupMarker.activeSelf())
        makeupMarker.SetActive(true);
    selectorSminka->setLocalPosition({0, 0, -1});
    selectorSminka->setLocalScale({1.5f, 1.5f, 1.5f});

    lists_->selectedItem = engine::Find(gesture_->clickedItem);
    PlaceSelector(*selectorOko, *ChildNamed(*lists_->hairScrollerHolder, gesture_->clickedItem));
    outfit_->firstOko = false;
    lists_->category = gesture_->clickedItem;
    // If engine::Find gives nothing, the eyes, markers and category have already changed, but the
    // make-up panel, collider and camera stay as they were.
    if (!lists_->selectedItem)
        return;

    OpenPanelCollider(*this);
    colorPickerBound->gameObject().SetActive(true);
    gesture_->selectedItemName = gesture_->clickedItem;
    // Switched off and on so the panel starts afresh.
    makeupHolder->SetActive(false);
    makeupHolder->SetActive(true);
    stages_->camMove = stages_->zoomedOutOnClick ? kZoomedOpenSlot : kEyes.openSlot;
    // The bound was just switched on, so the name comparison decides: the first tap on an entry
    // remembers it, and the next tap on the same entry closes the panel if the list is at rest.
    TogglePanel(*this, colorPickerBound->gameObject().activeSelf(), kEyes.closedSlot,
                kPanelClosedCollider, kPanelClosedCenter, [this] {
                    colorPickerBound->gameObject().SetActive(false);
                    makeupHolder->SetActive(false);
                });
    // Read after TogglePanel, because its close callback hides makeupHolder: still shown gives
    // openSlot, hidden gives closedSlot.
    stages_->lastPosition = makeupHolder->activeSelf() ? kEyes.openSlot : kEyes.closedSlot;
}

void Panels::CarapaSelected() {
    wallet_->ParkBuyDialog();
    Ref<GameObject> entry = ChildNamed(*lists_->hairScrollerHolder, gesture_->clickedItem);
    lists_->category = gesture_->clickedItem;
    lists_->selectedItem = entry;
    PlaceSelector(*selectorCarapa, *entry);
    outfit_->firstCarapa = false;
    // A locked entry still gets the marker and becomes selectedItem, but the doll's decal is not
    // touched and no panel is opened here.
    if (IsLocked(entry->GetComponent<ItemProperties>()->condition)) {
        wallet_->LockedItemClicked();
        return;
    }

    // kNoTights maps to a null texture, which replaces the body's decal below, so taking tights
    // off needs no branch of its own.
    outfit_->tempCarapa = gesture_->clickedItem == kNoTights
                              ? nullptr
                              : engine::Resources::Load<engine::Texture>(gesture_->clickedItem);
    OwnMaterial(*ChildNamed(*outfit_->doll, "Telo")).SetTexture("_DecalTex", outfit_->tempCarapa);
    engine::Debug::Log("Carapa " +
                       (outfit_->tempCarapa ? outfit_->tempCarapa->name : std::string("null")));

    OpenPanelCollider(*this);
    colorPickerBound->gameObject().SetActive(true);
    gesture_->selectedItemName = gesture_->clickedItem;
    // These six panels are hidden before one is shown, so whichever was open cannot stay beside
    // the shoe panel.
    for (auto* panel : {&colorHolder, &colorHolderTop, &colorHolderDress, &colorHolderPants,
                        &colorHolderShoes, &colorHolderAcc})
        (*panel)->SetActive(false);
    colorHolderShoes->SetActive(true);
    stages_->camMove = stages_->zoomedOutOnClick ? kZoomedOpenSlot : kTights.openSlot;
    TogglePanel(*this, colorPickerBound->gameObject().activeSelf(), kTights.closedSlot,
                kPanelClosedCollider, kPanelClosedCenter, [this] {
                    colorPickerBound->gameObject().SetActive(false);
                    // Closing also deletes the shoe panel's entries, where the make-up panel is
                    // only hidden.
                    lists_->DeleteChilds2(colorHolderShoes);
                    colorHolderShoes->SetActive(false);
                });
    stages_->lastPosition = colorHolderShoes->activeSelf() ? kTights.openSlot : kTights.closedSlot;
}

}  // namespace game
