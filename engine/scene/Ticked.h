#pragma once

namespace engine {

// A component the engine advances once per frame, after the routines and before the late
// updates (animation players).
class Ticked {
  public:
    virtual ~Ticked() = default;
    virtual void Tick(float deltaTime) = 0;
};

}  // namespace engine
