#pragma once

#include <string>
#include <vector>

namespace engine {

// The host phone activity, called by method name with up to two text arguments.
class HostActivity {
  public:
    struct Call {
        std::string method;
        std::vector<std::string> args;
    };
    virtual ~HostActivity() = default;
    // Throws when the host cannot be reached.
    virtual void CallStatic(const std::string& method, const std::vector<std::string>& args) = 0;
    virtual const std::vector<Call>& calls() const = 0;
};

}  // namespace engine
