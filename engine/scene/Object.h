#pragma once

#include <memory>

#include "engine/base/Ref.h"

namespace engine {

// Base of everything a scene owns: game objects and their components.
class Object : public std::enable_shared_from_this<Object> {
  public:
    virtual ~Object() = default;
    Object() = default;
    Object(const Object&) : std::enable_shared_from_this<Object>() {}
    Object& operator=(const Object&) { return *this; }
};

// A handle to an object the caller holds by reference or pointer (null stays null).
template <class T>
Ref<T> RefTo(T* p) {
    if (!p)
        return Ref<T>();
    return Ref<T>(std::static_pointer_cast<T>(p->shared_from_this()));
}
template <class T>
Ref<T> RefTo(T& p) {
    return RefTo(&p);
}

}  // namespace engine
