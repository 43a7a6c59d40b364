/*
 * Resolves method names through a table that each behaviour fills on first use, and hands
 * routines, delayed calls and enabled changes to the scene's host. The host is reached through the
 * owning game object, so a behaviour must be attached before anything here that schedules or
 * cancels work. Nothing is timed or run later by this code itself.
 */
#include "engine/scene/Behaviour.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Behaviour::setEnabled(bool e) {
    if (e == enabled_)
        return;
    enabled_ = e;
    // The flag is already stored, so the host sees the new value. Until awoken_ is set, the change
    // is only recorded.
    if (awoken_)
        gameObject().scene().host().OnActiveChanged(gameObject());
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

std::string Behaviour::TypeName() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                             std::free);
    std::string n = status == 0 && d ? d.get() : raw;
    auto colon = n.rfind("::");
    return colon == std::string::npos ? n : n.substr(colon + 2);
}

const MethodTable& Behaviour::methods() {
    // Filled here and not in the constructor, where the virtual DeclareMethods would not reach the
    // derived class. A copy starts without a table and fills its own.
    if (!methods_) {
        methods_ = std::make_shared<MethodTable>();
        DeclareMethods(*methods_);
    }
    return *methods_;
}

bool Behaviour::HasMethod(const std::string& name) {
    return methods().FindCall(name) || methods().FindStart(name);
}

bool Behaviour::CallMethod(const std::string& name, const Arg& arg) {
    // A plain method wins over a routine declared under the same name.
    if (const auto* call = methods().FindCall(name)) {
        (*call)(*this, arg);
        return true;
    }
    if (methods().FindStart(name))
        return StartCoroutine(name, arg);
    return false;
}

namespace {
SceneHost& HostOf(const Behaviour& b) {
    return b.gameObject().scene().host();
}
}  // namespace

void Behaviour::StartCoroutine(Routine routine, const std::string& name) {
    HostOf(*this).StartRoutine(*this, std::move(routine), name);
}

bool Behaviour::StartCoroutine(const std::string& name, const Arg& arg) {
    const auto* start = methods().FindStart(name);
    // Unlike CallMethod, an unknown name throws here, so false is never returned.
    if (!start)
        throw MissingReference("no routine named \"" + name + "\"");
    HostOf(*this).StartRoutine(*this, (*start)(*this, arg), name);
    return true;
}

void Behaviour::StopCoroutine(const std::string& name) {
    HostOf(*this).StopRoutines(*this, name);
}
void Behaviour::StopAllCoroutines() {
    HostOf(*this).StopAllRoutines(*this);
}
void Behaviour::Invoke(const std::string& name, float delay) {
    HostOf(*this).InvokeLater(*this, name, delay);
}
void Behaviour::CancelInvoke(const std::string& name) {
    HostOf(*this).CancelInvoke(*this, name);
}
bool Behaviour::IsInvoking(const std::string& name) const {
    return HostOf(*this).IsInvoking(*this, name);
}

}  // namespace engine
