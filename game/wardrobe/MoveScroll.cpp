#include <cmath>

#include "game/wardrobe/Scrolling.h"

namespace game {

void Scrolling::MoveScroll(GameObject& holder) {
    Transform& list = holder.transform();
    // Short lists fit on screen and stay put.
    if (list.childCount() < 7)
        return;
    // Colour and texture panels hang higher than the other lists.
    const float top =
        gesture.sideMenuButtonIndex >= 7 && gesture.sideMenuButtonIndex <= 11 ? 8.0f : 5.0f;
    // Past an end the list springs back and the finger lets go of it until the next press.
    auto springBack = [&](float impulse) {
        gesture.clicked = false;
        gesture.force = impulse;
        list.Translate({0, gesture.force * 0.5f, 0});
        gesture.force *= 0.95f;
    };
    if (list.position().y + gesture.force * 0.5f <= top) {
        springBack(0.15f);
    } else if (list.GetChild(list.childCount() - 1).position().y + gesture.force * 0.5f >= -5.5f) {
        springBack(-0.15f);
    } else {
        // A weak impulse barely moves the list, so it comes to rest quickly.
        list.Translate({0, gesture.force * (std::fabs(gesture.force) < 0.06f ? 0.01f : 0.5f), 0});
        gesture.force *= 0.92f;
    }
}

}  // namespace game
