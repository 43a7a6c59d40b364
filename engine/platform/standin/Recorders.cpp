/*
 * Plays the parts of the host platform from memory: links, sounds, a keyboard, cameras and web
 * replies. Links and sounds are written down, then handed on if a callback is set. The keyboard
 * and the web client give out a shared session or request and later change it in place, so a
 * caller watches its fields. Web requests advance only in FakeWeb::Poll, and a camera's picture
 * only in Refresh while it plays, so time here is counted in calls.
 */
#include "engine/platform/standin/Recorders.h"

#include <cmath>

#include "engine/platform/LinkScheme.h"
#include "engine/resources/ImageCodec.h"
#include "engine/resources/Texture.h"

namespace engine {

bool RecordingShell::IsAllowedLink(const std::string& url) {
    auto starts = [&](const char* p) { return StartsWithScheme(url, p); };
    if (!(starts("http://") || starts("https://") || starts("mailto:")))
        return false;
    // Control characters are refused anywhere in the link. The cast matters where char is signed:
    // bytes of UTF-8 text would be negative there and fail the test.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    return true;
}

bool RecordingShell::OpenURL(const std::string& url) {
    if (!IsAllowedLink(url))
        return false;
    // A refused link leaves no record; an allowed one is recorded before the launcher runs.
    urls_.push_back(url);
    if (launcher_)
        launcher_(url);
    return true;
}

void RecordingShell::PlaySound(const std::string& source) {
    sounds_.push_back(source);
    if (player_)
        player_(source);
}

std::shared_ptr<TouchKeyboardSession> ScriptedKeyboard::Open(const std::string& text, bool) {
    // Whoever holds the earlier session keeps it, but Type, Submit and Cancel no longer reach it.
    current_ = std::make_shared<TouchKeyboardSession>();
    current_->text = text;
    return current_;
}

void ScriptedKeyboard::Type(const std::string& text) {
    if (current_ && current_->active)
        current_->text += text;
}

void ScriptedKeyboard::Submit() {
    if (!current_)
        return;
    current_->active = false;
    current_->done = true;
}

void ScriptedKeyboard::Cancel() {
    if (!current_)
        return;
    current_->active = false;
    current_->wasCanceled = true;
}

namespace {

class PatternCamera final : public DeviceCamera {
  public:
    PatternCamera(std::string name, int w, int h) : name_(std::move(name)) {
        tex_ = std::make_shared<Texture>(w > 0 ? w : 64, h > 0 ? h : 64);
        tex_->name = name_;
    }
    void Play() override { playing_ = true; }
    void Stop() override { playing_ = false; }
    bool isPlaying() const override { return playing_; }
    const std::string& deviceName() const override { return name_; }
    std::shared_ptr<Texture> texture() const override { return tex_; }
    void Refresh() override {
        if (!playing_)
            return;
        ++tick_;
        for (int y = 0; y < tex_->height; ++y)
            for (int x = 0; x < tex_->width; ++x) {
                // Squares of 8 pixels slide one pixel left a refresh: in row 0 the first edge is
                // at x = 7 for tick 1 and at x = 6 for tick 2.
                bool check = (((x + tick_) / 8) + (y / 8)) % 2 == 0;
                tex_->SetPixel(x, y, check ? Color(0.9f, 0.9f, 0.9f) : Color(0.2f, 0.5f, 0.8f));
            }
    }

  private:
    std::string name_;
    std::shared_ptr<Texture> tex_;
    bool playing_ = false;
    int tick_ = 0;
};

}  // namespace

std::vector<DeviceCameras::Device> PatternCameras::devices() const {
    std::vector<Device> out;
    for (int i = 0; i < count_; ++i)
        out.push_back({"Camera " + std::to_string(i), i == 1});
    return out;
}

std::shared_ptr<DeviceCamera> PatternCameras::Open(const std::string& deviceName, int width,
                                                   int height, int) {
    return std::make_shared<PatternCamera>(deviceName, width, height);
}

std::shared_ptr<WebRequest> FakeWeb::Get(const std::string& url, WebRequest::Kind kind) {
    auto r = std::make_shared<WebRequest>();
    r->url = url;
    r->kind = kind;
    requested_.push_back(url);
    auto it = table_.find(url);
    Reply reply =
        it != table_.end() ? it->second : Reply{"", "Cannot resolve destination host", 0, false};
    // The reply is copied, so a later Set for this URL changes only the requests made after it.
    pending_.push_back({r, reply, 0});
    return r;
}

void FakeWeb::Poll() {
    std::vector<Pending> still;
    for (auto& p : pending_) {
        ++p.polls;
        // With timeoutPolls at 300 a request ends here on its 301st poll, even if its reply is due
        // on that same poll.
        bool timedOut = p.polls > timeoutPolls;
        // A reply with delayFrames 0 comes on the first Poll after Get, one with 2 on the third.
        if (!timedOut && (p.reply.never || p.polls <= p.reply.delayFrames)) {
            still.push_back(std::move(p));
            continue;
        }
        WebRequest& r = *p.request;
        r.isDone = true;
        if (timedOut) {
            r.error = "Request timeout";
        } else if (!p.reply.error.empty()) {
            r.error = p.reply.error;
        } else {
            r.responseCode = 200;
            r.text = p.reply.body;
            r.bytes.assign(p.reply.body.begin(), p.reply.body.end());
            if (r.kind == WebRequest::Kind::Image) {
                // An image that fails to decode still has code 200 and its bytes, but also an
                // error.
                auto img = DecodeImage(r.bytes);
                if (img)
                    r.texture = std::make_shared<Texture>(std::move(*img));
                else
                    r.error = "Failed to decode the image";
            }
        }
    }
    pending_ = std::move(still);
}

}  // namespace engine
