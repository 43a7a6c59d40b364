#pragma once

#include <memory>
#include <string>

namespace engine {

// An open on-screen keyboard: the text typed so far and whether the player is done.
class TouchKeyboardSession {
  public:
    std::string text;
    bool active = true;
    bool done = false;
    bool wasCanceled = false;
};

class TouchKeyboard {
  public:
    virtual ~TouchKeyboard() = default;
    virtual std::shared_ptr<TouchKeyboardSession> Open(const std::string& text, bool multiline) = 0;
    // The session open now, if any.
    virtual std::shared_ptr<TouchKeyboardSession> current() const = 0;
};

}  // namespace engine
