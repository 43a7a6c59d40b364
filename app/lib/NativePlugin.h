#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/HostActivity.h"

namespace dressup {

// Stands in for the native plug-in of the host activity: records every request and, when a
// rule says so, answers with engine messages to the bridge object, delivered next frame.
class NativePlugin : public engine::HostActivity {
  public:
    // The object the native side addresses its answers to.
    static constexpr const char* kBridge = "KorvantaCMS";

    struct Reply {
        std::string message;
        std::optional<std::string> text;
    };

    void CallStatic(const std::string& method, const std::vector<std::string>& args) override;
    const std::vector<Call>& calls() const override { return calls_; }

    // Answers every later call of the method whose first argument is firstArg (any first
    // argument when empty).
    void When(const std::string& method, const std::string& firstArg, Reply reply);
    // Makes every later call fail as an unreachable host would.
    void setUnreachable(bool unreachable) { unreachable_ = unreachable; }
    // An answer sent on the plug-in's own initiative.
    static void Send(const std::string& message, std::optional<std::string> text = {});

  private:
    struct Rule {
        std::string method;
        std::string firstArg;
        Reply reply;
    };
    std::vector<Call> calls_;
    std::vector<Rule> rules_;
    bool unreachable_ = false;
};

}  // namespace dressup
