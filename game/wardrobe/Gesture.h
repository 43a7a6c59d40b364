#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/EngineNames.h"

namespace game {

class Outfit;
class ItemLists;
class Panels;
class Wallet;
class Adverts;
class Photos;
class Stages;

// The finger's press, drag and release, and what they picked.
class Gesture {
  public:
    std::string clickedItem, releasedItem, colliderName;
    Vector3 clickedPos;
    float elapsedTime = 0;
    bool clicked = false, moved = false;
    float startY = 0, endY = 0, force = 0;
    // The list a drag scrolls.
    int sideMenuButtonIndex = 0;
    std::string selectedItemName, previousItemName, previousClicked;

  public:
    // The parts this one works with and the behaviour that runs its routines, set by the
    // controller that holds them all.
    Outfit* outfit_ = nullptr;
    ItemLists* lists_ = nullptr;
    Panels* panels_ = nullptr;
    Wallet* wallet_ = nullptr;
    Adverts* adverts_ = nullptr;
    Photos* photos_ = nullptr;
    Stages* stages_ = nullptr;
    engine::Behaviour* host_ = nullptr;
};

}  // namespace game
