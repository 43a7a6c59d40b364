#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. Cloned with its object.
class Component : public Object {
  public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    // A copy for a cloned object; the engine attaches it.
    virtual std::shared_ptr<Component> Clone() const = 0;

  private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;  // the owner outlives its components
};

// Implements Clone for a component type by copying it.
template <class Derived, class Base = Component>
class ClonedComponent : public Base {
  public:
    using Base::Base;
    std::shared_ptr<Component> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
