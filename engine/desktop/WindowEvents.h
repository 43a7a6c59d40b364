#pragma once

#include <cstdint>
#include <map>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace engine {

class Engine;

// Applies a window's events to the engine: the pointer in screen pixels with rows from the
// bottom, mouse buttons as 0 left, 1 right, 2 middle, touches as fingers numbered from 0 (the
// first drives the pointer), Escape as the Back key (27), typed text, Backspace and Enter into
// the open keyboard session, and minimising as an application pause.
class WindowEvents {
  public:
    // The Back key's code.
    static constexpr int kBackKey = 27;

    explicit WindowEvents(Engine& engine);
    // Size of the window in pixels, for flipping rows and scaling touches.
    void SetWindowSize(int width, int height);
    // Applies one event; false when it asks the window to close.
    bool Handle(const SDL_Event& event);
    // Whether a keyboard session is open and taking text.
    bool wantsText() const;

  private:
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleText(const char* text);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void HandleWindow(const SDL_WindowEvent& window);
    // Pixel under a window point, rows counted from the bottom.
    float ScreenX(int x) const;
    float ScreenY(int y) const;

    Engine& engine_;
    int width_ = 1, height_ = 1;
    bool paused_ = false;
    // The engine's finger numbers of the touches now down.
    std::map<std::int64_t, int> fingers_;
    // The left mouse button is down and stands in for finger 0.
    bool mouseFinger_ = false;
};

}  // namespace engine
