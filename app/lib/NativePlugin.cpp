/*
 * Records host calls and answers them from rules added with When. Answers are queued on the
 * current engine, so one must exist when Send runs.
 */
#include "app/lib/NativePlugin.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace dressup {

void NativePlugin::CallStatic(const std::string& method, const std::vector<std::string>& args) {
    // Recorded before the unreachable check, so failed calls show up in calls() too.
    calls_.push_back({method, args});
    if (unreachable_)
        throw std::runtime_error("the host activity cannot be reached");
    // There is no stop at the first match: matching rules all answer, in the order they were
    // added.
    for (const Rule& rule : rules_)
        if (rule.method == method &&
            (rule.firstArg.empty() || (!args.empty() && args.front() == rule.firstArg)))
            Send(rule.reply.message, rule.reply.text);
}

void NativePlugin::When(const std::string& method, const std::string& firstArg, Reply reply) {
    rules_.push_back({method, firstArg, std::move(reply)});
}

void NativePlugin::Send(const std::string& message, std::optional<std::string> text) {
    engine::Engine::current().QueueMessage(kBridge, message, std::move(text));
}

}  // namespace dressup
