#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

// One-text calls into the iOS application. On iOS each passes its text to the native entry
// point of its name; elsewhere it does nothing but note the text.
namespace bindings {

// A native entry point as the iOS application exports it.
using EntryPoint = void (*)(const char*);

// The application's exported entry points by plain symbol name.
std::map<std::string, EntryPoint>& Exported();

struct Sent {
    std::string entry;
    std::string text;
};
// Every text passed to a binding in this run of the program.
const std::vector<Sent>& sent();

// Passes the text to the named entry point on iOS. Throws MissingReference naming the entry
// when the application exports none of that name; the next call looks again.
void Send(const char* entry, const std::string& text);

}  // namespace bindings

class KorvantaCMSBinding {
  public:
    static void sendMessage(const std::string& appSignature) {
        bindings::Send("_sendMessage", appSignature);
    }
};

// Named after an analytics service; the game sends nothing through it.
class KorvantaFlurryBinding {
  public:
    static void sendMessage(const std::string& appSignature) {
        bindings::Send("_sendMessageFlurry", appSignature);
    }
};

// Purchase requests: "small", "medium", "large", "mega", "RemoveAds", "Restore".
class KorvantaInAppBinding {
  public:
    static void sendMessage(const std::string& appSignature) {
        bindings::Send("_sendMessageInApp", appSignature);
    }
};

// Alerts as "ShowAlert###" and the text.
class KorvantaOtherMessagesBinding {
  public:
    static void sendMessage(const std::string& appSignature) {
        bindings::Send("_sendMessageOther", appSignature);
    }
};

}  // namespace game
