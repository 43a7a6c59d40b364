#pragma once

#include <string>

#include "engine/base/Routine.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;

// What the objects of a scene ask of whoever runs them: the engine is told of components
// that arrive, objects switched on or off and objects that go, and runs their behaviours'
// routines and delayed calls. The scene knows the engine only through this.
class SceneHost {
  public:
    virtual void OnComponentAdded(GameObject& go, Component& c) = 0;
    virtual void OnActiveChanged(GameObject& go) = 0;
    virtual void ReleaseObject(GameObject& go) = 0;
    virtual void StartRoutine(Behaviour& owner, Routine routine, const std::string& name) = 0;
    virtual void StopRoutines(Behaviour& owner, const std::string& name) = 0;
    virtual void StopAllRoutines(Behaviour& owner) = 0;
    virtual void InvokeLater(Behaviour& owner, const std::string& method, float delay) = 0;
    virtual void CancelInvoke(Behaviour& owner, const std::string& method) = 0;
    virtual bool IsInvoking(const Behaviour& owner, const std::string& method) const = 0;

  protected:
    ~SceneHost() = default;
};

}  // namespace engine
