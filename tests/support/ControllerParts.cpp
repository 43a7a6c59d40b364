/*
 * Finds or adds the wardrobe controller on an object and binds references to its parts, copying
 * none of them.
 */
#include "tests/support/ControllerParts.h"

#include "game/wardrobe/Scrolling.h"

namespace testing_support {

// The initialisers are matched by position, so their order must follow the fields of
// ControllerParts.
ControllerParts PartsOf(game::Scrolling& s) {
    return {s, s.outfit, s.lists, s.panels, s.wallet, s.adverts, s.photos, s.stages, s.gesture};
}

game::Scrolling* ControllerOn(engine::GameObject& holder) {
    return holder.GetComponent<game::Scrolling>().get();
}

game::Scrolling& AddController(engine::GameObject& holder) {
    return holder.AddComponent<game::Scrolling>();
}

}  // namespace testing_support
