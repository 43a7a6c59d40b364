#include "engine/desktop/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/standin/Recorders.h"

namespace engine {

namespace {

int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

WindowEvents::WindowEvents(Engine& engine) : engine_(engine) {}

void WindowEvents::SetWindowSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

float WindowEvents::ScreenX(int x) const {
    return static_cast<float>(std::clamp(x, 0, width_ - 1));
}

float WindowEvents::ScreenY(int y) const {
    return static_cast<float>(height_ - 1 - std::clamp(y, 0, height_ - 1));
}

bool WindowEvents::wantsText() const {
    auto keyboard = engine_.services.keyboard;
    auto session = keyboard ? keyboard->current() : nullptr;
    return session && session->active;
}

bool WindowEvents::Handle(const SDL_Event& e) {
    PlatformInput& input = engine_.input;
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                return false;
            HandleWindow(e.window);
            break;
        case SDL_MOUSEMOTION:
            // Touches come as fingers; their mouse echoes would press twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                break;
            input.FeedPointer(ScreenX(e.motion.x), ScreenY(e.motion.y));
            if (mouseFinger_)
                input.FeedTouch(0, ScreenX(e.motion.x), ScreenY(e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = ButtonIndex(e.button.button);
            if (e.button.which == SDL_TOUCH_MOUSEID || button < 0)
                break;
            const float x = ScreenX(e.button.x), y = ScreenY(e.button.y);
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            input.FeedPointer(x, y);
            // The left button is the first finger, as on the phone, so a drag can turn the
            // doll; with a real finger down it stays a plain button.
            if (button == 0 && (mouseFinger_ || (down && fingers_.empty()))) {
                input.FeedTouch(0, x, y);
                if (!down)
                    input.FeedTouchUp(0);
                mouseFinger_ = down;
                break;
            }
            input.FeedButton(button, down);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(e.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(e.key);
            break;
        case SDL_TEXTINPUT:
            HandleText(e.text.text);
            break;
        default:
            break;
    }
    return true;
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& w) {
    bool pause = w.event == SDL_WINDOWEVENT_MINIMIZED;
    bool resume = w.event == SDL_WINDOWEVENT_RESTORED;
    if ((pause && !paused_) || (resume && paused_)) {
        paused_ = pause;
        engine_.Pause(pause);
    }
}

void WindowEvents::HandleFinger(const SDL_TouchFingerEvent& f) {
    // Normalised window coordinates, y down, to the pixel under the finger.
    auto pixel = [](float t, int size) {
        return std::clamp(static_cast<int>(t * static_cast<float>(size)), 0, size - 1);
    };
    float x = ScreenX(pixel(f.x, width_)), y = ScreenY(pixel(f.y, height_));
    auto it = fingers_.find(f.fingerId);
    if (f.type == SDL_FINGERUP) {
        if (it != fingers_.end()) {
            engine_.input.FeedTouch(it->second, x, y);
            engine_.input.FeedTouchUp(it->second);
            fingers_.erase(it);
        }
        return;
    }
    if (it == fingers_.end()) {
        // The lowest number no finger down holds, as a phone counts them.
        int n = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const auto& held) { return held.second == n; }))
            ++n;
        it = fingers_.emplace(f.fingerId, n).first;
    }
    engine_.input.FeedTouch(it->second, x, y);
}

void WindowEvents::HandleKey(const SDL_KeyboardEvent& k) {
    bool down = k.type == SDL_KEYDOWN;
    SDL_Keycode code = k.keysym.sym;
    if (code == SDLK_ESCAPE) {
        if (!k.repeat)
            engine_.input.FeedKey(kBackKey, down);
        return;
    }
    if (!down || !wantsText())
        return;
    auto keyboard = std::dynamic_pointer_cast<ScriptedKeyboard>(engine_.services.keyboard);
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
        if (keyboard && !k.repeat)
            keyboard->Submit();
    } else if (code == SDLK_BACKSPACE) {
        std::string& text = engine_.services.keyboard->current()->text;
        // Drop the last character with its UTF-8 continuation bytes.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        if (!text.empty())
            text.pop_back();
    }
}

void WindowEvents::HandleText(const char* text) {
    if (!wantsText())
        return;
    if (auto keyboard = std::dynamic_pointer_cast<ScriptedKeyboard>(engine_.services.keyboard))
        keyboard->Type(text);
}

}  // namespace engine
