// Interface controls bound to a method by name.
#include "engine/components/ui/Button.h"

#include "engine/components/ui/CanvasGroup.h"
#include "engine/core/Engine.h"

namespace engine::ui {

bool Button::Click() const {
    if (!target)
        return false;
    // A bound method that throws still counts as run; only a missing receiver gives false.
    return Engine::current().SendMessage(*target, method);
}

bool Button::Accepts() const {
    if (!interactable)
        return false;
    // The walk starts at the button's own object, so a group there counts too, and one closed
    // group at any height refuses the tap.
    for (const Transform* t = &transform(); t; t = t->parentPtr())
        for (const auto& c : t->gameObject().components())
            if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()))
                if (!group->interactable || !group->blocksRaycasts)
                    return false;
    return true;
}

}  // namespace engine::ui
