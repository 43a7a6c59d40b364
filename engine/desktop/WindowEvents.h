#pragma once

#include <cstdint>
#include <map>

#include "engine/desktop/Letterbox.h"
#include "engine/desktop/MouseFingers.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace engine {

class Engine;

// Applies a window's events to the engine: the pointer in pixels of the engine's screen (the
// frame the window shows letterboxed, rows from the bottom), mouse buttons as 0 left, 1 right,
// 2 middle, the mouse as fingers (MouseFingers), touches as fingers numbered from 0 (the first
// drives the pointer), Escape as the Back key (27), typed text, Backspace and Enter into the
// open keyboard session, resizing, and minimising as an application pause. Where the game takes
// one finger only, the wheel turns the input's scroll-wheel axis instead.
class WindowEvents {
  public:
    // The Back key's code.

    explicit WindowEvents(Engine& engine);
    // The engine's screen and the window showing it, in pixels; resizing changes the window.
    void SetView(int frameWidth, int frameHeight, int windowWidth, int windowHeight);
    // Where the window shows the engine's screen.
    const Letterbox& view() const { return view_; }
    // Applies one event; false when it asks the window to close.
    bool Handle(const SDL_Event& event);
    // Once a frame, after the events and before the engine steps.
    void BeginFrame();
    // Whether a keyboard session is open and taking text.
    bool wantsText() const;

  private:
    void HandleButton(const SDL_MouseButtonEvent& button);
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleText(const char* text);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void HandleWindow(const SDL_WindowEvent& window);

    Engine& engine_;
    Letterbox view_;
    bool paused_ = false;
    // The engine's finger numbers of the touches now down.
    std::map<std::int64_t, int> fingers_;
    // The pointer where the mouse last was.
    Vector2 pointer_;
    MouseFingers mouse_;
    // Wheel notches since the last frame that were no pinch.
    int wheel_ = 0;
};

}  // namespace engine
