#pragma once

#include <vector>

#include "engine/resources/Material.h"
#include "engine/resources/Texture.h"
#include "game/EngineNames.h"

namespace game {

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
};

}  // namespace game
