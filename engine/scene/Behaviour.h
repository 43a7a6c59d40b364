#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/base/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Behaviour;

// The one argument a method called by name may take.
using Arg = std::variant<std::monostate, std::string, int, float, bool, Vector3>;

namespace detail {
template <class T>
T ArgAs(const Arg& a, const std::string& method) {
    using U = std::remove_cvref_t<T>;
    if (const U* v = std::get_if<U>(&a))
        return *v;
    if constexpr (std::is_same_v<U, float>)
        if (const int* i = std::get_if<int>(&a))
            return static_cast<float>(*i);
    throw MissingReference("method \"" + method + "\" called with an argument of another type");
}
}  // namespace detail

// The methods of a behaviour that the engine can call by name: messages, delayed calls and
// routines. Entries take the behaviour as a parameter, so a cloned behaviour reuses them.
class MethodTable {
  public:
    using Call = std::function<void(Behaviour&, const Arg&)>;
    using Start = std::function<Routine(Behaviour&, const Arg&)>;

    template <class B>
    void Method(const std::string& name, void (B::*fn)()) {
        calls_[name] = [fn](Behaviour& b, const Arg&) { (static_cast<B&>(b).*fn)(); };
    }
    template <class B, class A>
    void Method(const std::string& name, void (B::*fn)(A)) {
        calls_[name] = [fn, name](Behaviour& b, const Arg& a) {
            (static_cast<B&>(b).*fn)(detail::ArgAs<A>(a, name));
        };
    }
    template <class B>
    void Coroutine(const std::string& name, engine::Routine (B::*fn)()) {
        starts_[name] = [fn](Behaviour& b, const Arg&) { return (static_cast<B&>(b).*fn)(); };
    }
    template <class B, class A>
    void Coroutine(const std::string& name, engine::Routine (B::*fn)(A)) {
        starts_[name] = [fn, name](Behaviour& b, const Arg& a) {
            return (static_cast<B&>(b).*fn)(detail::ArgAs<A>(a, name));
        };
    }

    const Call* FindCall(const std::string& name) const {
        auto it = calls_.find(name);
        return it == calls_.end() ? nullptr : &it->second;
    }
    const Start* FindStart(const std::string& name) const {
        auto it = starts_.find(name);
        return it == starts_.end() ? nullptr : &it->second;
    }

  private:
    std::map<std::string, Call> calls_;
    std::map<std::string, Start> starts_;
};

// Game logic attached to an object. The engine calls the callbacks at fixed moments of the
// frame and catches what they throw, so one failing step never stops the game.
class Behaviour : public Component {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour& o)
        : Component(o), executionOrder(o.executionOrder), enabled_(o.enabled_) {}

    Behaviour* asBehaviour() override { return this; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const;

    // Lower runs earlier in each update pass; equal keeps creation order.
    int executionOrder = 0;

    // Class name for the log.
    virtual std::string TypeName() const;

    // Engine callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Calls a method declared in the table; false when there is none of that name.
    bool CallMethod(const std::string& name, const Arg& arg = {});
    bool HasMethod(const std::string& name);

    // Runs the routine at once up to its first wait.
    void StartCoroutine(Routine routine, const std::string& name = {});
    bool StartCoroutine(const std::string& name, const Arg& arg = {});
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();
    // Calls the named method after the delay.
    void Invoke(const std::string& name, float delaySeconds);
    void CancelInvoke(const std::string& name = {});
    bool IsInvoking(const std::string& name) const;

  protected:
    virtual void DeclareMethods(MethodTable& /*table*/) {}

  private:
    friend class Engine;
    const MethodTable& methods();
    bool enabled_ = true;
    // Lifecycle bookkeeping, not copied into clones.
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;
    std::shared_ptr<MethodTable> methods_;
};

// Behaviour base with Clone implemented by copy.
template <class Derived>
using BehaviourBase = ClonedComponent<Derived, Behaviour>;

}  // namespace engine
