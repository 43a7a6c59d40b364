#include "game/wardrobe/Scrolling.h"

namespace game {

void Scrolling::DeclareMethods(engine::MethodTable& t) {
    t.Coroutine("moveCamera", &Scrolling::moveCamera);
}

}  // namespace game
