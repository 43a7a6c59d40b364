#pragma once

#include <vector>

#include "engine/resources/Material.h"
#include "engine/resources/Texture.h"
#include "game/EngineNames.h"
#include "game/data/ItemKinds.h"

namespace game {

class ItemLists;
class Panels;
class Wallet;
class Stages;
class Gesture;

// What the doll wears and in which colours.
class Outfit {
  public:
    Ref<GameObject> doll;
    // The doll's eyes.
    Ref<GameObject> okoD, okoL;

    Ref<GameObject> curHair, curTop, curDress, curPants, curShoes;
    Ref<GameObject> curNaocare, curNarukvica, curOgrlica, curTasna;
    engine::TexturePtr tempOko, tempSminka, tempCarapa;
    std::vector<engine::MaterialPtr> tempMats;

    Color curColor;
    Color curColorTop, curColorDress, curColorPants, curColorShoes;
    bool lastWasTexture = false;

    std::vector<Color> colors;   // hair, 12 entries
    std::vector<Color> colorsC;  // garments, 27 entries

    // Nothing of the kind worn yet.
    bool firstHair = true, firstOko = true, firstCarapa = true;
    bool firstTop = true, firstDress = true, firstPants = true, firstShoes = true;
    bool firstNaocare = true, firstNarukvica = true, firstOgrlica = true, firstTasna = true;

    // ---- picking: a tap on an entry wears it, on a cube or thumbnail colours what is worn
    // How an open colour panel closes when its item is tapped again with the list at rest.
    struct PanelToggleRule {
        Ref<GameObject> panel;
        // Emptied with DeleteChilds2 before it is hidden (the hair panel keeps its cubes).
        bool empty = true;
        // Camera slot in the normal view; slot 7 when zoomed out.
        int closedSlot = 0;
    };
    void PickHairstyle();
    // A garment entry: worn, with its colour panel built and opened.
    void PickGarment(ItemKind kind);
    // An accessory kind entry: its strip, emptied and filled with the kind.
    void OpenAccessoryKind();
    void ApplyHairColor();
    void ApplyGarmentColor(ItemKind kind);
    void ApplyMakeup();
    void ApplyTexture(bool shared);
    // Closes the panel on a second tap at rest, re-arms it otherwise.
    void PanelToggle(const PanelToggleRule& rule);

  private:
    void WearTop(GameObject& top);
    void WearDress(GameObject& dress);
    void WearPants(GameObject& pants);
    void WearShoes(GameObject& right);
    void ColorTop(const Color& c);
    void ColorDress(const Color& c);
    void ColorPants(const Color& c);
    void ColorShoes(const Color& c);
    // The worn right shoe's left twin.
    GameObject& ShoeTwin();

  public:
    // ---- links to the parts it works with, set by the controller that holds them all
    ItemLists* lists_ = nullptr;
    Panels* panels_ = nullptr;
    Wallet* wallet_ = nullptr;
    Stages* stages_ = nullptr;
    Gesture* gesture_ = nullptr;
};

}  // namespace game
