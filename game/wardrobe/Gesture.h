#pragma once

#include <string>

#include "game/EngineNames.h"

namespace game {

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
};

}  // namespace game
