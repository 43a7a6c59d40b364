#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

// The root of interface elements placed in the world: the texts below it are drawn by the
// cameras that see them; texts outside every canvas are not drawn.
class Canvas : public ClonedComponent<Canvas> {};

}  // namespace engine::ui
