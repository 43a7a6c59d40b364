/*
 * Copies its own object's shown state onto the linked collider; with no collider set, both hooks
 * do nothing.
 */
#include "game/wardrobe/ColliderWhileShown.h"

namespace game {

void ColliderWhileShown::OnEnable() {
    if (collider)
        collider->enabled = true;
}

void ColliderWhileShown::OnDisable() {
    if (collider)
        collider->enabled = false;
}

}  // namespace game
