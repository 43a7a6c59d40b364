/*
 * Turns SDL events into feeds on the engine's input, its keyboard session and its pause state.
 * Handle sorts an event by type. Mouse events are offered to mouse_ first and reach the input as
 * plain pointer, button or wheel only when it declines them. Positions go through view_, so
 * SetView has to run before the first event. The map fingers_ ties SDL's finger ids to the
 * engine's numbers, and while it holds any, the mouse presses no fingers of its own. Wheel turns
 * gather in wheel_ until BeginFrame hands them over.
 */
#include "engine/desktop/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/KeyCodes.h"
#include "engine/platform/standin/Recorders.h"

namespace engine {

namespace {

// Other buttons, such as the side ones, give -1, which HandleButton drops.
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

// mouse_ keeps a reference to the engine's input, so the engine has to outlive this object.
WindowEvents::WindowEvents(Engine& engine) : engine_(engine), mouse_(engine.input) {}

void WindowEvents::SetView(int frameWidth, int frameHeight, int windowWidth, int windowHeight) {
    view_ = Letterbox::Fit(frameWidth, frameHeight, windowWidth, windowHeight);
    // The frame's width, not the window's: the positions mouse_ gets are already in frame pixels.
    mouse_.SetScreenWidth(view_.frameWidth);
}

void WindowEvents::BeginFrame() {
    // Fed on every frame, zero included; two notches between frames arrive as one value of 2 *
    // kWheelNotch.
    engine_.input.FeedAxis(PlatformInput::kScrollWheel,
                           static_cast<float>(wheel_) * PlatformInput::kWheelNotch);
    wheel_ = 0;
    // Runs after the events, so a click pressed and released between two frames is held through
    // this call and lifted by the next.
    mouse_.Frame();
}

bool WindowEvents::wantsText() const {
    auto keyboard = engine_.services.keyboard;
    auto session = keyboard ? keyboard->current() : nullptr;
    return session && session->active;
}

bool WindowEvents::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            // SDL_QUIT comes by itself only once the last window closes, so one window's close
            // counts as well.
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                return false;
            HandleWindow(e.window);
            break;
        case SDL_MOUSEMOTION:
            // Touches come as fingers; their mouse echoes would press twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                break;
            // Kept even when mouse_ takes the move, because wheel events below use it as their
            // position.
            pointer_ = view_.ToFrame(e.motion.x, e.motion.y);
            if (!mouse_.Move(pointer_))
                engine_.input.FeedPointer(pointer_.x, pointer_.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleButton(e.button);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID)
                break;
            // A flipped wheel reports the opposite sign; a y of -1 becomes 1 here, so positive is
            // again away from the player.
            const int notches =
                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            // A wheel that mouse_ takes never reaches wheel_, even when a real finger on the
            // screen makes it drop the notches.
            if (!mouse_.Wheel(notches, pointer_, !fingers_.empty()))
                wheel_ += notches;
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

void WindowEvents::HandleButton(const SDL_MouseButtonEvent& b) {
    const int button = ButtonIndex(b.button);
    if (b.which == SDL_TOUCH_MOUSEID || button < 0)
        return;
    pointer_ = view_.ToFrame(b.x, b.y);
    const bool down = b.type == SDL_MOUSEBUTTONDOWN;
    // With a real finger down the buttons stay plain buttons.
    if (mouse_.Button(button, down, pointer_, !fingers_.empty()))
        return;
    // The position goes in before the button, so the press or release belongs to the place where
    // it happened.
    engine_.input.FeedPointer(pointer_.x, pointer_.y);
    engine_.input.FeedButton(button, down);
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& w) {
    if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // Only the window's size changes; the frame keeps its own and is fitted anew.
        SetView(view_.frameWidth, view_.frameHeight, w.data1, w.data2);
        return;
    }
    bool pause = w.event == SDL_WINDOWEVENT_MINIMIZED;
    bool resume = w.event == SDL_WINDOWEVENT_RESTORED;
    // A window also reports restored when it leaves the maximised state, so paused_ lets through
    // only a resume that follows a pause.
    if ((pause && !paused_) || (resume && paused_)) {
        paused_ = pause;
        engine_.Pause(pause);
    }
}

void WindowEvents::HandleFinger(const SDL_TouchFingerEvent& f) {
    // Normalised window coordinates, y down, to the window pixel under the finger.
    auto pixel = [](float t, int size) {
        // A finger at the far edge has t = 1, which in a window 800 wide gives 800, one past the
        // last pixel; the clamp makes it 799.
        return std::clamp(static_cast<int>(t * static_cast<float>(size)), 0, size - 1);
    };
    const Vector2 p = view_.ToFrame(pixel(f.x, view_.windowWidth), pixel(f.y, view_.windowHeight));
    auto it = fingers_.find(f.fingerId);
    if (f.type == SDL_FINGERUP) {
        // The last position is fed before the lift, so the touch ends where the finger left. A
        // lift of an unknown finger is ignored.
        if (it != fingers_.end()) {
            engine_.input.FeedTouch(it->second, p.x, p.y);
            engine_.input.FeedTouchUp(it->second);
            fingers_.erase(it);
        }
        return;
    }
    // A motion from a finger not yet in the map counts as its landing too.
    if (it == fingers_.end()) {
        // A real finger takes over from the mouse's.
        mouse_.Lift();
        // The lowest number no finger down holds, as a phone counts them.
        int n = 0;
        // With 0 and 2 held, n stops at 1.
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const auto& held) { return held.second == n; }))
            ++n;
        it = fingers_.emplace(f.fingerId, n).first;
    }
    engine_.input.FeedTouch(it->second, p.x, p.y);
}

void WindowEvents::HandleKey(const SDL_KeyboardEvent& k) {
    bool down = k.type == SDL_KEYDOWN;
    SDL_Keycode code = k.keysym.sym;
    if (code == SDLK_ESCAPE) {
        // Holding Escape repeats the key-down; only the first counts as a press.
        if (!k.repeat)
            engine_.input.FeedKey(KeyCode::Back, down);
        return;
    }
    if (!down || !wantsText())
        return;
    // Null when the service is another kind of keyboard; Enter then does nothing, while Backspace
    // edits the session's text directly.
    auto keyboard = std::dynamic_pointer_cast<ScriptedKeyboard>(engine_.services.keyboard);
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
        if (keyboard && !k.repeat)
            keyboard->Submit();
    } else if (code == SDLK_BACKSPACE) {
        // wantsText has just found both the keyboard and its session, so neither is null here.
        // Repeats count, so holding the key goes on deleting.
        std::string& text = engine_.services.keyboard->current()->text;
        // Drop the last character with its UTF-8 continuation bytes.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        // What remains at the end is a lead byte or plain ASCII: of the bytes C3 A9 the loop took
        // A9 and this takes C3.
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
