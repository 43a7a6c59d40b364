#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "tests/engine/render/RenderStage.h"

struct SDL_Window;

namespace engine_test {

// The program's path on PATH, if it is there.
std::optional<std::string> FindProgram(const std::string& name);

// Allocations made meanwhile are not reported as leaks.
struct LeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
    LeaksIgnored() {
        __lsan_disable();
    }
    ~LeaksIgnored() {
        __lsan_enable();
    }
#endif
};

// A child process that is stopped, at the latest, when this goes away.
class Child {
  public:
    // Spawns the program with its output silenced; keepFd stays open in the child.
    explicit Child(const std::vector<std::string>& args, int keepFd = -1, int closeFd = -1);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    // True once the child has ended within the time; its status is then exitCode().
    bool Wait(std::chrono::milliseconds limit);
    int exitCode() const { return code_; }

  private:
    pid_t pid_ = -1;
    bool done_ = false;
    int code_ = -1;
};

// An X server of our own on a display it picks, with DISPLAY pointing at it meanwhile.
class VirtualDisplay {
  public:
    explicit VirtualDisplay(const std::string& xvfb);
    ~VirtualDisplay();
    bool ready() const { return !name_.empty(); }

  private:
    std::optional<Child> server_;
    std::string name_;
    std::optional<std::string> previous_;
};

// Tests of the desktop window on an X server of their own, driven by xdotool; skipped where
// either is missing. SDL is set up for it: the X11 driver, no signal handlers, and the "dummy"
// audio driver unless a test names another (SetHints).
class XServerTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // SDL's hints for the tests' windows; a closed window clears them (SDL_Quit does).
    void SetHints(const char* audioDriver);
    // A window title no other test's window has.
    std::string Title() const;
    // Runs xdotool on the window of that title (as %1) with the commands given.
    void Xdotool(const std::string& title, const std::vector<std::string>& commands);
    // The window's pixel as the X server shows it; the window must lie on the screen (640 x 800).
    Rgba Shown(SDL_Window* window, int x, int y) const;
    // The same for a rectangle from x, y (rows from the window's top), as a picture with rows
    // from the bottom as the engine keeps them, opaque; empty when it cannot be read.
    engine::Texture Shown(SDL_Window* window, int x, int y, int width, int height) const;
    // Paints the window white as the X server shows it and tells the window to draw itself
    // again, as when a window that covered it goes away.
    void PaintOver(SDL_Window* window) const;
    // Starts a window manager (evilwm) on the server, for what only one does: fullscreen. False
    // when there is none to start or it did not come up.
    bool StartWindowManager();

    std::optional<std::string> xdotool_;
    std::optional<VirtualDisplay> display_;
    std::optional<Child> windowManager_;
    // xdotool runs started, ended by the test's end.
    std::vector<std::unique_ptr<Child>> runs_;
};

}  // namespace engine_test
