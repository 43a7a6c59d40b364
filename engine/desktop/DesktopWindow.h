#pragma once

#include <memory>
#include <string>

#include "engine/desktop/WindowEvents.h"
#include "engine/render/SoftwareRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Engine;

// How the desktop window opens and how long it runs.
struct WindowOptions {
    // Title bar text.
    std::string title;
    // Inner size in pixels; 0 takes 540 x 960, shrunk to fit the desktop at 9:16.
    int width = 0, height = 0;
    // Frames after which the loop ends by itself; 0 runs until the window closes.
    long long maxFrames = 0;
};

// A portrait window showing the engine's screen: each frame feeds the window's events to the
// engine's input, steps the engine by 1/30 s, draws the frame with the software renderer and
// shows it. The engine's screen is the window's size.
class DesktopWindow {
  public:
    // Seconds of game time a frame, and of wall time between shown frames.
    static constexpr float kFrameSeconds = 1.0f / 30;

    // Opens the window; throws std::runtime_error when there is no display to open it on.
    explicit DesktopWindow(Engine& engine, WindowOptions options = {});
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // One frame; false once the window was closed, the game asked to quit or the frames ran
    // out.
    bool Frame();
    // Frames at 30 a second until Frame says to stop.
    void Run();

    // The picture last shown.
    const SoftwareRenderer& renderer() const { return renderer_; }
    // Inner size in pixels, the engine's screen size.
    int width() const { return width_; }
    int height() const { return height_; }
    // Frames run so far.
    long long frames() const { return frames_; }

  private:
    void Present();

    Engine& engine_;
    WindowOptions options_;
    int width_ = 0, height_ = 0;
    long long frames_ = 0;
    SoftwareRenderer renderer_;
    WindowEvents events_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* presenter_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
};

// Opens a window on the engine (its first scene already loaded) and runs the game in it until
// the window closes or the game quits. 0 then; 1 when no window could be opened, with the
// reason in the engine's log.
int RunWindow(Engine& engine, const WindowOptions& options = {});

}  // namespace engine
