#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Ticked;
class Transform;

// Something attached to a game object. Cloned with its object.
class Component : public Object {
  public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    // A copy for a cloned object; the engine attaches it.
    virtual std::shared_ptr<Component> Clone() const = 0;
    // This component as a behaviour, or as ticked every frame, or null: what a cast would
    // give, without one on the engine's paths that ask it of every component.
    virtual Behaviour* asBehaviour() { return nullptr; }
    virtual Ticked* asTicked() = 0;
    // The same for every component of one type and different from any other type's: an
    // exact type test, cheaper than asking the type system.
    virtual const void* typeKey() const = 0;

  private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;  // the owner outlives its components
};

// Implements Clone for a component type by copying it.
template <class Derived, class Base = Component>
class ClonedComponent : public Base {
  public:
    using Base::Base;
    using ClonedType = Derived;
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    const void* typeKey() const override { return TypeKey(); }
    std::shared_ptr<Component> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
    Ticked* asTicked() override {
        if constexpr (std::is_base_of_v<Ticked, Derived>)
            return static_cast<Derived*>(this);
        else
            return nullptr;
    }
};

}  // namespace engine
