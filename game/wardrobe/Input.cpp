#include "game/wardrobe/Input.h"

#include "engine/core/Engine.h"

namespace game {

namespace {
engine::PlatformInput& Platform() {
    return engine::Engine::current().input;
}
}  // namespace

void Input::ResetState() {
    last = nullptr;
    acceleration = {};
    mousePosition = {};
    overRideNeeded = false;
    touchCount = 0;
    touches = nullptr;
    deviceOrientation = 0;
    c = 0;
    multiTouch_ = false;
}

bool Input::GetKeyUp(int key) {
    if (!overRideNeeded) {
        c = 0;
        return Platform().GetKeyUp(key);
    }
    if (Platform().GetKeyUp(key))
        ++c;
    // At five or more: a block that began with the count already at 5 and counts a release
    // in its first call must still open.
    if (c >= 5)
        TurnOnUserInteraction();
    return false;
}

bool Input::GetKey(int key) {
    return !overRideNeeded && Platform().GetKey(key);
}
bool Input::GetKeyDown(int key) {
    return !overRideNeeded && Platform().GetKeyDown(key);
}
bool Input::GetMouseButton(int b) {
    return !overRideNeeded && Platform().GetMouseButton(b);
}
bool Input::GetMouseButtonDown(int b) {
    return !overRideNeeded && Platform().GetMouseButtonDown(b);
}
bool Input::GetMouseButtonUp(int b) {
    return !overRideNeeded && Platform().GetMouseButtonUp(b);
}
float Input::GetAxis(const std::string& axis) {
    return overRideNeeded ? 0.0f : Platform().GetAxis(axis);
}

engine::Touch Input::GetTouch(int index) {
    if (overRideNeeded)
        return engine::Touch{};
    return Platform().GetTouch(index);
}

void Input::TurnOffUserInteraction() {
    last = engine::ui::EventSystem::current();
    if (last)
        last->setEnabled(false);
    overRideNeeded = true;
}

void Input::TurnOnUserInteraction() {
    if (!overRideNeeded)
        return;
    if (last) {
        last->setEnabled(true);
        engine::ui::EventSystem::setCurrent(last);
    }
    overRideNeeded = false;
}

bool Input::multiTouchEnabled() {
    return multiTouch_;
}

void Input::setMultiTouchEnabled(bool on) {
    multiTouch_ = on;
    Platform().multiTouchEnabled = on;
}

void Input::Awake() {
    multiTouch_ = Platform().multiTouchEnabled;
}

void Input::Update() {
    engine::PlatformInput& p = Platform();
    mousePosition = p.mousePosition();
    deviceOrientation = p.deviceOrientation;
    acceleration = p.acceleration;
    if (overRideNeeded) {
        touchCount = 0;
        touches = nullptr;
        mousePosition = outsite;
    } else {
        touchCount = p.touchCount();
        touches = &p.touches();
    }
}

}  // namespace game
