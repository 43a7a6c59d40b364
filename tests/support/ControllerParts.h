#pragma once

#include "engine/scene/GameObject.h"
#include "game/catalog/ItemLists.h"
#include "game/economy/Adverts.h"
#include "game/economy/Photos.h"
#include "game/economy/Wallet.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Gesture.h"
#include "game/wardrobe/Outfit.h"
#include "game/wardrobe/Stages.h"

namespace game {
class Scrolling;
}

namespace testing_support {

// The wardrobe controller seen through its parts, so that a test of one subsystem needs the
// part it checks and not the whole controller.
struct ControllerParts {
    game::Scrolling& controller;
    game::Outfit& outfit;
    game::ItemLists& lists;
    game::Panels& panels;
    game::Wallet& wallet;
    game::Adverts& adverts;
    game::Photos& photos;
    game::Stages& stages;
    game::Gesture& gesture;
};

ControllerParts PartsOf(game::Scrolling& controller);
// The controller on the object, or none.
game::Scrolling* ControllerOn(engine::GameObject& holder);
// A new controller on the object.
game::Scrolling& AddController(engine::GameObject& holder);

}  // namespace testing_support
