/*
 * Stands between the game and the platform's input. Update copies the frame's pointer and touches
 * into one program-wide State, while the static queries ask the platform directly unless
 * overRideNeeded is set. TurnOffUserInteraction sets that flag and disables the current event
 * system, and TurnOnUserInteraction undoes both. GetKeyUp goes on counting releases during a
 * block, so it can lift the block itself.
 */
#include "game/wardrobe/Input.h"

#include "engine/core/Engine.h"

namespace game {

namespace {
engine::PlatformInput& Platform() {
    return engine::Engine::current().input;
}
}  // namespace

Input::State& Input::state() {
    return engine::ProgramState<State>();
}

bool Input::GetKeyUp(int key) {
    State& s = state();
    // An unblocked call zeroes the count, so releases from before a block do not add to it once
    // this has run.
    if (!s.overRideNeeded) {
        s.c = 0;
        return Platform().GetKeyUp(key);
    }
    if (Platform().GetKeyUp(key))
        ++s.c;
    // At five or more: a block that began with the count already at 5 and counts a release
    // in its first call must still open.
    if (s.c >= 5)
        TurnOnUserInteraction();
    // The release that lifts the block is swallowed too: with c going from 4 to 5 the gate opens,
    // yet the caller still gets false and sees key releases from the next call on.
    return false;
}

bool Input::GetKey(int key) {
    return !state().overRideNeeded && Platform().GetKey(key);
}
bool Input::GetKeyDown(int key) {
    return !state().overRideNeeded && Platform().GetKeyDown(key);
}
bool Input::GetMouseButton(int b) {
    return !state().overRideNeeded && Platform().GetMouseButton(b);
}
bool Input::GetMouseButtonDown(int b) {
    return !state().overRideNeeded && Platform().GetMouseButtonDown(b);
}
bool Input::GetMouseButtonUp(int b) {
    return !state().overRideNeeded && Platform().GetMouseButtonUp(b);
}
float Input::GetAxis(const std::string& axis) {
    return state().overRideNeeded ? 0.0f : Platform().GetAxis(axis);
}

engine::Touch Input::GetTouch(int index) {
    if (state().overRideNeeded)
        return engine::Touch{};
    return Platform().GetTouch(index);
}

void Input::TurnOffUserInteraction() {
    State& s = state();
    s.last = engine::ui::EventSystem::current();
    if (s.last)
        s.last->setEnabled(false);
    s.overRideNeeded = true;
}

void Input::TurnOnUserInteraction() {
    State& s = state();
    // last is not cleared when a block ends, so without this test a stray call could make an old
    // event system current again.
    if (!s.overRideNeeded)
        return;
    if (s.last) {
        s.last->setEnabled(true);
        engine::ui::EventSystem::setCurrent(s.last);
    }
    s.overRideNeeded = false;
}

bool Input::multiTouchEnabled() {
    return state().multiTouch;
}

void Input::setMultiTouchEnabled(bool on) {
    state().multiTouch = on;
    Platform().multiTouchEnabled = on;
}

void Input::Awake() {
    // Takes over the platform's setting, so multiTouchEnabled answers correctly before anyone has
    // set it.
    state().multiTouch = Platform().multiTouchEnabled;
}

void Input::Update() {
    engine::PlatformInput& p = Platform();
    State& s = state();
    s.mousePosition = p.mousePosition();
    s.deviceOrientation = p.deviceOrientation;
    s.acceleration = p.acceleration;
    // The copies follow the flag here, not at the moment it changes: after a block begins,
    // touchCount and mousePosition keep their old values until the next Update, while the button
    // and key queries go quiet at once.
    if (s.overRideNeeded) {
        s.touchCount = 0;
        s.touches = nullptr;
        s.mousePosition = outsite;
    } else {
        s.touchCount = p.touchCount();
        s.touches = &p.touches();
    }
}

}  // namespace game
