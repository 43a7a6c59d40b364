#pragma once

#include <vector>

#include "engine/resources/Material.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/EngineNames.h"

namespace game {

class ItemLists;
class Panels;
class Wallet;
class Adverts;
class Photos;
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

  public:
    // The parts this one works with and the behaviour that runs its routines, set by the
    // controller that holds them all.
    ItemLists* lists_ = nullptr;
    Panels* panels_ = nullptr;
    Wallet* wallet_ = nullptr;
    Adverts* adverts_ = nullptr;
    Photos* photos_ = nullptr;
    Stages* stages_ = nullptr;
    Gesture* gesture_ = nullptr;
    engine::Behaviour* host_ = nullptr;
};

}  // namespace game
