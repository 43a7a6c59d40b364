#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

// Fades and gates the interface elements below its object together.
class CanvasGroup : public ClonedComponent<CanvasGroup> {
  public:
    // Opacity multiplied into everything below.
    float alpha = 1;
    // Pointer events stop at the elements below.
    bool blocksRaycasts = true;
    // The elements below react to input.
    bool interactable = true;
};

}  // namespace engine::ui
