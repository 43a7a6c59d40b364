// Choosing a free hairstyle and the hair-colour panel, built once a run.
#include "engine/base/Errors.h"
#include "engine/base/Ref.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/ItemKinds.h"
#include "game/data/PanelTables.h"
#include "game/panels/PanelFrame.h"
#include "game/panels/PanelTokens.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Gesture.h"
#include "game/wardrobe/Outfit.h"
#include "game/wardrobe/Stages.h"

namespace game {

namespace {

constexpr float kHairSpecular = 0.05f;
constexpr int kSpacerIndex = 99;
// A second tap closes the panel unless the finger was still flinging.
constexpr float kCloseForce = 0.05f;

void SizeCollider(engine::BoxCollider& box, const Vector3& size, const Vector3& centre) {
    box.size = size;
    box.center = centre;
}

// Fills colorHolder, which the caller has found empty. The offset and counter are reset first
// because the entry builders work from them, and the marker goes on last as it needs an entry to
// hang from.
void BuildHairPanel(Panels& s) {
    s.lists_->pomPos = kFirstPanelEntry;
    s.lists_->rBr = 2;
    const Color decalColour = Resolve(data::Rgb(112, 221, 123), s.outfit_->colors);
    int br = 1;
    for (const data::HairCube& cube : data::HairCubes()) {
        // The first cube takes running number 1; the others count on from `rBr`.
        const int running = br++ == 1 ? 1 : s.lists_->rBr++;
        s.lists_->LoadColorsZaFrizure(
            running, s.lists_->colorCube, s.colorHolder, Resolve(cube.color, s.outfit_->colors),
            std::string(cube.index), kHairSpecular, Resolve(cube.specularColor, s.outfit_->colors),
            "", decalColour, std::string(cube.condition));
    }
    s.lists_->LoadColors(s.lists_->rBr++, s.lists_->lastChild, s.colorHolder,
                         s.outfit_->colors.at(11), kSpacerIndex, 0, "unlocked");
    // Nothing is built while the colour-panel frame is hidden.
    if (Ref<GameObject> first = ChildAt(*s.colorHolder, 0)) {
        // The marker starts on the first cube whatever colour the hair has. Its scale follows the
        // hairstyle marker's: 1.5 there gives 1.125 here.
        PlaceOnPanelEntry(*s.selectorColorHair, first->transform(),
                          s.selectorHair->localScale() * 0.75f);
    }
}

}  // namespace

// Does nothing unless an earlier step has set selectedItem. Puts the style on the doll in the
// current colour, then opens the colour panel or, on a second tap, closes it.
void Panels::OtkljucanaFrizuraSelected() {
    if (!lists_->selectedItem)
        return;
    // curHair is overwritten before the check, so a name the doll lacks leaves it null when the
    // exception is thrown.
    outfit_->curHair = ChildNamed(*outfit_->doll, gesture_->clickedItem);
    if (!outfit_->curHair)
        throw engine::MissingReference("no hairstyle \"" + gesture_->clickedItem +
                                       "\" on the doll");
    OwnMaterial(*outfit_->curHair).setColor(outfit_->curColor);
    lists_->DeselectOthers(outfit_->curHair, KindCode(ItemKind::Hair));
    outfit_->firstHair = false;

    const ItemKindRow& hair = KindRow(ItemKind::Hair);
    if (stages_->zoomedOutOnClick) {
        SizeCollider(*stages_->dollCollider, hair.zoomedCollider, {0, 0, 0});
    } else {
        SizeCollider(*stages_->dollCollider, hair.collider, {0, 0, 0});
        // Only the normal view records the collider; in the zoomed view the last recorded size and
        // centre stay untouched.
        stages_->lastColliderSize2 = stages_->dollCollider->size;
        stages_->lastColliderCenter2 = stages_->dollCollider->center;
    }

    colorPickerBound->gameObject().SetActive(true);
    gesture_->selectedItemName = gesture_->clickedItem;
    colorHolder->SetActive(false);
    // A panel that already has entries is reused as it stands, its marker included.
    if (colorHolder->transform().childCount() == 0)
        BuildHairPanel(*this);
    colorHolder->SetActive(true);
    stages_->camMove = stages_->zoomedOutOnClick ? kZoomedOpenSlot : hair.openSlot;

    if (colorPickerBound->gameObject().activeSelf() &&
        gesture_->selectedItemName == gesture_->previousItemName) {
        if (gesture_->force <= kCloseForce) {
            colorPickerBound->gameObject().SetActive(false);
            colorHolder->SetActive(false);
            if (stages_->zoomedOutOnClick) {
                stages_->camMove = kZoomedClosedSlot;
                SizeCollider(*stages_->dollCollider, kZoomedClosedCollider, {0, 0, 0});
            } else {
                stages_->camMove = hair.closedSlot;
                SizeCollider(*stages_->dollCollider, kPanelClosedCollider, kPanelClosedCenter);
            }
        }
        // The name is forgotten even when a fling kept the panel open. At force 0.2 the panel
        // stays, the next tap on the style counts as a first one, and only the tap after that can
        // close it.
        gesture_->previousItemName = "";
    } else {
        gesture_->previousItemName = gesture_->selectedItemName;
    }
    // Taken from the panel's state after the toggle, and from the normal slots even when camMove
    // holds a zoomed one.
    stages_->lastPosition = colorHolder->activeSelf() ? hair.openSlot : hair.closedSlot;
}

}  // namespace game
