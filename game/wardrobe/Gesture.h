#pragma once

#include <string>

#include "game/EngineNames.h"

namespace game {

// Where the finger was pressed, how it drags and what it picked and released on; the
// controller's press, drag and release handling keeps it.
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
