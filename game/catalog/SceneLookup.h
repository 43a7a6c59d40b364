#pragma once

#include <string_view>

#include "engine/base/Errors.h"
#include "engine/components/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace game {

// The direct child of exactly that name (no path rules), or null.
inline engine::Ref<engine::GameObject> ChildNamed(const engine::GameObject& parent,
                                                  std::string_view name) {
    for (engine::Transform* c : parent.transform().children())
        if (c->gameObject().name() == name)
            return engine::RefTo(c->gameObject());
    return nullptr;
}

// The child at that index, or null when there is none.
inline engine::Ref<engine::GameObject> ChildAt(const engine::GameObject& parent, int index) {
    const auto& kids = parent.transform().children();
    if (index < 0 || index >= static_cast<int>(kids.size()))
        return nullptr;
    return engine::RefTo(kids[index]->gameObject());
}

// The entry's own copy of its renderer's first material; a missing renderer or material ends
// the step like any missing reference.
inline engine::Material& OwnMaterial(engine::GameObject& g) {
    engine::MaterialPtr m = g.GetComponent<engine::Renderer>()->material();
    if (!m)
        throw engine::MissingReference("\"" + g.name() + "\" has no material");
    return *m;
}

}  // namespace game
