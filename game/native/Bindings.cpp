#include "game/native/Bindings.h"

#include "engine/base/Errors.h"
#include "engine/core/Engine.h"

namespace game::bindings {

namespace {

// Kept for the whole run of the program; a new engine is a new run.
struct State {
    std::vector<Sent> sent;
    // Addresses found so far; a missing entry is not stored, so the next call looks again.
    std::map<std::string, EntryPoint> found;
};

std::vector<Sent>& Log() {
    return engine::ProgramState<State>().sent;
}

std::map<std::string, EntryPoint>& Found() {
    return engine::ProgramState<State>().found;
}

}  // namespace

std::map<std::string, EntryPoint>& Exported() {
    static std::map<std::string, EntryPoint> exported;
    return exported;
}

const std::vector<Sent>& sent() {
    return Log();
}

void Send(const char* entry, const std::string& text) {
    Log().push_back({entry, text});
    if (engine::Engine::current().services.platform != engine::RuntimePlatform::IPhonePlayer)
        return;
    auto found = Found().find(entry);
    if (found == Found().end()) {
        auto exported = Exported().find(entry);
        if (exported == Exported().end() || !exported->second)
            throw engine::MissingReference(std::string("Unable to find an entry point named '") +
                                           entry + "'");
        found = Found().emplace(entry, exported->second).first;
    }
    const std::string converted = text;  // the NUL-terminated copy the entry point reads
    found->second(converted.c_str());
}

}  // namespace game::bindings
