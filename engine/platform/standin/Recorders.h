#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/platform/AppShell.h"
#include "engine/platform/DeviceCameras.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/TouchKeyboard.h"
#include "engine/platform/WebClient.h"

namespace engine {

// Records every host-activity call; the native side's answers come as engine messages.
class RecordingHost : public HostActivity {
  public:
    void CallStatic(const std::string& method, const std::vector<std::string>& args) override {
        calls_.push_back({method, args});
    }
    const std::vector<Call>& calls() const override { return calls_; }

  private:
    std::vector<Call> calls_;
};

// Records links, quitting and sounds; hands allowed links to a launcher and sounds to a player
// when one is set (the window sets one, so headless runs stay silent).
class RecordingShell : public AppShell {
  public:
    using Launcher = std::function<void(const std::string&)>;
    using Player = std::function<void(const std::string& sound)>;
    explicit RecordingShell(Launcher launcher = {}) : launcher_(std::move(launcher)) {}

    bool OpenURL(const std::string& url) override;
    void Quit() override { quit_ = true; }
    void PlaySound(const std::string& source) override;
    void setPlayer(Player player) { player_ = std::move(player); }
    bool quitRequested() const override { return quit_; }
    const std::vector<std::string>& urls() const override { return urls_; }
    const std::vector<std::string>& sounds() const override { return sounds_; }

    // http, https and mailto only, their schemes in any case.
    static bool IsAllowedLink(const std::string& url);

  private:
    Launcher launcher_;
    Player player_;
    bool quit_ = false;
    std::vector<std::string> urls_;
    std::vector<std::string> sounds_;
};

// A keyboard whose text the script or the window types.
class ScriptedKeyboard : public TouchKeyboard {
  public:
    std::shared_ptr<TouchKeyboardSession> Open(const std::string& text, bool multiline) override;
    std::shared_ptr<TouchKeyboardSession> current() const override { return current_; }
    // Typing into the open session, and closing it: submitted, or dismissed by the player
    // (the text typed stays, the session is not done).
    void Type(const std::string& text);
    void Submit();
    void Cancel();

  private:
    std::shared_ptr<TouchKeyboardSession> current_;
};

// Device cameras that paint a moving test pattern.
class PatternCameras : public DeviceCameras {
  public:
    explicit PatternCameras(int count = 2) : count_(count) {}
    void setCount(int count) { count_ = count; }
    std::vector<Device> devices() const override;
    std::shared_ptr<DeviceCamera> Open(const std::string& deviceName, int width, int height,
                                       int fps) override;

  private:
    int count_;
};

// Answers requests from a table: URL -> reply, error or no answer for some frames.
class FakeWeb : public WebClient {
  public:
    struct Reply {
        std::string body;     // text, or the bytes of an image
        std::string error;    // non-empty: the request fails with it
        int delayFrames = 0;  // polls before the answer comes
        bool never = false;   // the host never answers (ends with a time-out error)
    };
    void Set(const std::string& url, Reply reply) { table_[url] = std::move(reply); }
    std::shared_ptr<WebRequest> Get(const std::string& url, WebRequest::Kind kind) override;
    void Poll() override;
    const std::vector<std::string>& requested() const { return requested_; }
    // Polls after which a request with no answer ends as a time-out.
    int timeoutPolls = 300;

  private:
    struct Pending {
        std::shared_ptr<WebRequest> request;
        Reply reply;
        int polls = 0;
    };
    std::map<std::string, Reply> table_;
    std::vector<Pending> pending_;
    std::vector<std::string> requested_;
};

}  // namespace engine
