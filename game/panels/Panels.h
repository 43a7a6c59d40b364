#pragma once

#include <string>

#include "game/EngineNames.h"
#include "game/data/ItemKinds.h"

namespace game {

class Outfit;
class ItemLists;
class Wallet;
class Stages;
class Gesture;

// The colour panels and the markers that show what is chosen in lists, strips and panels.
class Panels {
  public:
    Ref<GameObject> colorHolder, colorHolderTop, colorHolderDress, colorHolderPants,
        colorHolderShoes, colorHolderAcc;
    Ref<GameObject> makeupHolder;
    Ref<Transform> inventoryBound, colorPickerBound;

    Ref<Transform> selector;
    Ref<Transform> selectorHair, selectorTop, selectorDress, selectorPants, selectorShoes,
        selectorOko, selectorCarapa, selectorAcc;
    Ref<Transform> selectorNaocare, selectorNarukvica, selectorOgrlica, selectorTasna;
    Ref<Transform> selectorColorHair, selectorColorTop, selectorColorDress, selectorColorPants,
        selectorColorShoes;
    Ref<Transform> selectorSminka, selectorBg;
    // Where parked markers wait, out of sight.
    Vector3 selectorNeutralPosition;
    // The marker each garment panel last put on a cube of the worn colour (shoes: above).
    Ref<Transform> curSelectorTop, curSelectorDress, curSelectorPants, curSelectorShoes;

    // ---- accessory strips: a tile puts its look on the doll, the none tile takes the kind off
    void NoAccessoriesSelected();
    void NaocareSelected(const std::string& name);
    void NarukvicaSelected(const std::string& name);
    void OgrlicaSelected(const std::string& name);
    void TasnaSelected(const std::string& name);
    // Wears the strip tile `name` of an accessory kind.
    void WearAccessory(ItemKind kind, const std::string& name);
    // Fills the accessory strip with the kind whose builder has that name
    // ("AccessoriesNaocareIzabrane").
    void FillAccessoryStrip(const std::string& builder);

    // ---- colour panels
    // An eye entry: the eye picture and the make-up panel; a tights entry: the tights picture
    // and the shoe colour panel.
    void OkoSelected();
    void CarapaSelected();
    // Fills a garment's colour panel with the builder of that name ("majica12odabrana").
    void BuildColorPanel(const std::string& builder);
    // A free hairstyle: worn, with the hair-colour panel.
    void OtkljucanaFrizuraSelected();

    // ---- markers
    // Parks the twelve list and strip markers.
    void resetSelectors();
    // No parent, at `selectorNeutralPosition`.
    void ParkMarker(Transform& marker);
    // Child of a list entry or tile at local (0, 0, -1), scale 1.5.
    void PlaceOnListEntry(Transform& marker, GameObject& entry);
    // At the entry's x and y and the parking z, then parented to the entry where it stands.
    void PlaceSelector(Transform& marker, GameObject& entry);

    // ---- links to the parts it works with, set by the controller that holds them all
    Outfit* outfit_ = nullptr;
    ItemLists* lists_ = nullptr;
    Wallet* wallet_ = nullptr;
    Stages* stages_ = nullptr;
    Gesture* gesture_ = nullptr;
};

}  // namespace game
