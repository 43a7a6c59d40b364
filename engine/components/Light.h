#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// A light for materials with a lit shader. Directional: it shines along its transform's +z
// from infinitely far, the same on every surface; what faces away from it gets only the
// scene's ambient light.
class Light : public ClonedComponent<Light> {
  public:
    enum class Type { Directional };

    // Only enabled lights on active objects shine.
    bool enabled = true;
    Type type = Type::Directional;
    Color color = Color::white();
    // Multiplies the colour.
    float intensity = 1;
};

}  // namespace engine
