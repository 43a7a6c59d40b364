/*
 * Turns a press and a release of the pointer into a click on one button. Update keeps the pressed
 * button in pressed_ and compares it with the one found at release. Which event system is current
 * is kept in the running Engine.
 */
#include "engine/components/ui/EventSystem.h"

#include "engine/components/Camera.h"
#include "engine/components/Physics.h"
#include "engine/core/Engine.h"

namespace engine::ui {

Ref<EventSystem> EventSystem::current() {
    return Engine::current().currentEventSystem.as<EventSystem>();
}

void EventSystem::setCurrent(Ref<EventSystem> es) {
    Engine::current().currentEventSystem = es;
}

void EventSystem::OnEnable() {
    if (!current())
        setCurrent(RefTo(this));
}

void EventSystem::OnDisable() {
    // Another system may have become current since, and it must stay so.
    if (current().get() == this)
        setCurrent(nullptr);
    pressed_ = nullptr;
}

Ref<Button> EventSystem::ButtonAt(const Vector3& screenPoint) {
    Ref<Camera> cam = Camera::main();
    RaycastHit hit;
    if (!cam || !Physics::Raycast(cam->ScreenPointToRay(screenPoint), hit))
        return nullptr;
    Ref<Button> button = hit.transform->gameObject().GetComponent<Button>();
    return button && button->Accepts() ? button : nullptr;
}

void EventSystem::Update() {
    if (current().get() != this)
        return;
    const PlatformInput& in = Engine::current().input;
    if (in.GetMouseButtonDown(0))
        pressed_ = ButtonAt(in.mousePosition());
    // Tested after the press, so a tap that begins and ends within one frame still clicks.
    if (!in.GetMouseButtonUp(0))
        return;
    Ref<Button> released = ButtonAt(in.mousePosition());
    Ref<Button> pressed = pressed_;
    // The press is used up even when the release misses the button.
    pressed_ = nullptr;
    if (released && released.get() == pressed.get())
        released->Click();
}

}  // namespace engine::ui
