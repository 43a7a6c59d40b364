#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/desktop/WindowEvents.h"
#include "engine/desktop/WindowSound.h"
#include "engine/render/SoftwareRenderer.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

class Engine;
class RecordingShell;
class Texture;

// How the desktop window opens and how long it runs.
struct WindowOptions {
    // Title bar text.
    std::string title;
    // The window's first size; 0 takes 540 x 960, and a size bigger than the desktop is shrunk
    // at its shape.
    int width = 0, height = 0;
    // Frames after which the loop ends by itself; 0 runs until the window closes.
    long long maxFrames = 0;
    // The window's icon; none leaves the desktop's default.
    std::shared_ptr<const Texture> icon;
    // The folder of the sounds the game plays (WindowSound); empty plays none.
    std::string soundFolder;
};

// A resizable window showing the engine's screen: the biggest portrait 9:16 area the window
// holds, with bars on the sides it leaves free, and the engine's screen as many pixels as that
// area has, so the picture is drawn sharp at any size. Each frame feeds the window's events to
// the engine's input, steps the engine by 1/30 s, draws the frame with the software renderer
// and copies what changed of it to the window's surface, sending the display only that. F11 toggles
// fullscreen. Sounds the game plays through its recording shell are heard meanwhile.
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
    // The same, to ask it for a full redraw (RedrawAll).
    SoftwareRenderer& renderer() { return renderer_; }
    // Where the window shows the engine's screen, and the window's inner size.
    const Letterbox& view() const { return events_.view(); }
    // Frames run so far.
    long long frames() const { return frames_; }
    // The SDL window, for reading what it shows.
    SDL_Window* nativeWindow() const { return window_; }
    // The sounds' output, or null when the window plays none.
    const WindowSound* sound() const { return sound_.get(); }

    // The shape of the screen the window shows: portrait 9:16.
    static constexpr int kShapeWidth = 9, kShapeHeight = 16;

  private:
    // Notes what the frame just drawn changed, for the next present.
    void Drawn();
    void Present();
    // The engine's screen and the view of it at the window's size now.
    void FitScreen();
    void ToggleFullscreen();

    Engine& engine_;
    WindowOptions options_;
    long long frames_ = 0;
    SoftwareRenderer renderer_;
    WindowEvents events_;
    SDL_Window* window_ = nullptr;
    // The window's pixels; SDL makes it anew when the window changes size.
    SDL_Surface* surface_ = nullptr;
    // Where the screen shows on the surface, in its pixels (more than the window's on HiDPI).
    Letterbox shown_;
    // What the frames drawn since the last present changed, rows from the bottom.
    std::vector<PixelBox> pending_;
    // The size of the last frame drawn.
    int drawnWidth_ = 0, drawnHeight_ = 0;
    // The next present copies the whole frame and sends the whole surface: the surface is new or
    // the frame has another size.
    bool copyAll_ = true;
    // The display lost what the window showed (it was covered); the surface still holds it.
    bool sendAll_ = false;
    std::unique_ptr<WindowSound> sound_;
    // The shell whose sounds the window plays.
    std::shared_ptr<RecordingShell> shell_;
};

// Opens a window on the engine (its first scene already loaded) and runs the game in it until
// the window closes or the game quits. 0 then; 1 when no window could be opened, with the
// reason in the engine's log.
int RunWindow(Engine& engine, const WindowOptions& options = {});

}  // namespace engine
