#include "engine/components/ui/EventSystem.h"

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
    if (current().get() == this)
        setCurrent(nullptr);
}

}  // namespace engine::ui
