#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/base/Errors.h"

namespace engine {

// Weak handle to an engine-owned object. Reads as null once the object is destroyed;
// using it then throws MissingReference.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}                       // NOLINT
    Ref(const std::shared_ptr<T>& p) : p_(p) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : p_(o.weak()) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const std::shared_ptr<U>& p) : p_(std::static_pointer_cast<T>(p)) {}  // NOLINT

    // Null when destroyed or never set.
    T* get() const { return p_.expired() ? nullptr : p_.lock().get(); }
    explicit operator bool() const { return !p_.expired(); }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }

    const std::weak_ptr<T>& weak() const { return p_; }
    std::shared_ptr<T> lock() const { return p_.lock(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

    template <class U>
    Ref<U> as() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(p_.lock()));
    }

  private:
    T& deref() const {
        std::shared_ptr<T> s = p_.lock();
        if (!s)
            throw MissingReference("reference to a missing or destroyed object");
        return *s;  // owned elsewhere; destruction is deferred to the end of the frame
    }
    std::weak_ptr<T> p_;
};

}  // namespace engine
