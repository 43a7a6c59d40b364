#pragma once

#include "game/EngineNames.h"

namespace game {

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
};

}  // namespace game
