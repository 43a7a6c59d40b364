/*
 * Registers enableCollider under its text name and, when called, switches on the box collider
 * beside it; the object must carry one.
 */
#include "game/wardrobe/EnableCollider.h"

#include "engine/components/BoxCollider.h"
#include "engine/scene/GameObject.h"

namespace game {

void EnableCollider::DeclareMethods(engine::MethodTable& t) {
    t.Method("enableCollider", &EnableCollider::enableCollider);
}

void EnableCollider::enableCollider() {
    gameObject().GetComponent<engine::BoxCollider>()->enabled = true;
}

}  // namespace game
