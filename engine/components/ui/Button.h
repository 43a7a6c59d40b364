#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {

// An interface control that runs a method by name when tapped: pressed and released on it
// with the pointer. The current event system finds it through its object's box collider, as
// the main camera's ray meets it first.
class Button : public ClonedComponent<Button> {
  public:
    // Reacts to taps.
    bool interactable = true;
    // What a tap calls: the method of that name on the behaviours of `target`.
    Ref<GameObject> target;
    std::string method;

    // Runs the bound method now; false when nothing ran it.
    bool Click() const;
    // Interactable, and every canvas group above lets pointer events through and is
    // interactable.
    bool Accepts() const;
};

}  // namespace engine::ui
