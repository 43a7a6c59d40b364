/*
 * Names what lies under the gate's pointer by a ray from the main camera, whichever object carries
 * this behaviour.
 */
#include "game/wardrobe/CamScript.h"

#include "game/wardrobe/Input.h"
#include "game/wardrobe/Raycast.h"

namespace game {

std::string CamScript::RaycastFunction() const {
    return NameUnder(*engine::Camera::main(), Input::state().mousePosition);
}

}  // namespace game
