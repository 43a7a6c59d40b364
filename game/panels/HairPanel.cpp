// Choosing a free hairstyle and the hair-colour panel, built once a run.
#include "engine/base/Errors.h"
#include "engine/base/Ref.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/PanelTables.h"
#include "game/panels/PanelFrame.h"
#include "game/panels/PanelTokens.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

namespace {

constexpr int kHairKind = 1;
constexpr float kHairSpecular = 0.05f;
constexpr int kSpacerIndex = 99;
// A second tap closes the panel unless the finger was still flinging.
constexpr float kCloseForce = 0.05f;

void SizeCollider(engine::BoxCollider& box, const Vector3& size, const Vector3& centre) {
    box.size = size;
    box.center = centre;
}

void BuildHairPanel(Scrolling& s) {
    s.pomPos = kFirstPanelEntry;
    s.rBr = 2;
    const Color decalColour = Resolve(data::Rgb(112, 221, 123), s.colors);
    int br = 1;
    for (const data::HairCube& cube : data::HairCubes()) {
        // The first cube takes running number 1; the others count on from `rBr`.
        const int running = br++ == 1 ? 1 : s.rBr++;
        s.LoadColorsZaFrizure(running, s.colorCube, s.colorHolder, Resolve(cube.color, s.colors),
                              std::string(cube.index), kHairSpecular,
                              Resolve(cube.specularColor, s.colors), "", decalColour,
                              std::string(cube.condition));
    }
    s.LoadColors(s.rBr++, s.lastChild, s.colorHolder, s.colors.at(11), kSpacerIndex, 0, "unlocked");
    // Nothing is built while the colour-panel frame is hidden.
    if (Ref<GameObject> first = ChildAt(*s.colorHolder, 0)) {
        PlaceOnPanelEntry(*s.selectorColorHair, first->transform(),
                          s.selectorHair->localScale() * 0.75f);
    }
}

}  // namespace

void Scrolling::OtkljucanaFrizuraSelected() {
    if (!selectedItem)
        return;
    curHair = ChildNamed(*doll, clickedItem);
    if (!curHair)
        throw engine::MissingReference("no hairstyle \"" + clickedItem + "\" on the doll");
    OwnMaterial(*curHair).setColor(curColor);
    DeselectOthers(curHair, kHairKind);
    firstHair = false;

    if (zoomedOutOnClick) {
        SizeCollider(*dollCollider, {6.5f, 19, 6.5f}, {0, 0, 0});
    } else {
        SizeCollider(*dollCollider, {2.5f, 19, 2.5f}, {0, 0, 0});
        lastColliderSize2 = dollCollider->size;
        lastColliderCenter2 = dollCollider->center;
    }

    colorPickerBound->gameObject().SetActive(true);
    selectedItemName = clickedItem;
    colorHolder->SetActive(false);
    if (colorHolder->transform().childCount() == 0)
        BuildHairPanel(*this);
    colorHolder->SetActive(true);
    camMove = zoomedOutOnClick ? 13 : 8;

    if (colorPickerBound->gameObject().activeSelf() && selectedItemName == previousItemName) {
        if (force <= kCloseForce) {
            colorPickerBound->gameObject().SetActive(false);
            colorHolder->SetActive(false);
            if (zoomedOutOnClick) {
                camMove = 7;
                SizeCollider(*dollCollider, {7.5f, 19, 7.5f}, {0, 0, 0});
            } else {
                camMove = 0;
                SizeCollider(*dollCollider, {6.5f, 19, 3.5f}, {-1, 0, 0});
            }
        }
        previousItemName = "";
    } else {
        previousItemName = selectedItemName;
    }
    lastPosition = colorHolder->activeSelf() ? 8 : 0;
}

}  // namespace game
