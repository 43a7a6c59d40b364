#pragma once

#include <string>
#include <vector>

namespace engine {

// What the application asks of the system around it: links, quitting, sounds.
class AppShell {
  public:
    virtual ~AppShell() = default;
    // Only http, https and mailto links are passed on; false for anything else.
    virtual bool OpenURL(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual void PlaySound(const std::string& source) = 0;

    virtual bool quitRequested() const = 0;
    virtual const std::vector<std::string>& urls() const = 0;
    virtual const std::vector<std::string>& sounds() const = 0;
};

}  // namespace engine
