#include "engine/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "engine/core/Engine.h"

namespace engine {

namespace {

constexpr int kDefaultWidth = 540, kDefaultHeight = 960;

std::runtime_error SdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// The default portrait size, shrunk at 9:16 when the desktop is smaller.
void FitToDesktop(int& width, int& height) {
    width = kDefaultWidth;
    height = kDefaultHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0 || usable.w <= 0)
        return;
    // Room for the title bar.
    int room = usable.h * 92 / 100;
    if (height > room || width > usable.w) {
        height = std::min(room, usable.w * 16 / 9);
        width = height * 9 / 16;
    }
}

}  // namespace

DesktopWindow::DesktopWindow(Engine& engine, WindowOptions options)
    : engine_(engine), options_(std::move(options)), renderer_(engine), events_(engine) {
    // Touches arrive as fingers; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw SdlError("cannot start the video system");
    // Without a display SDL falls back to drawing nowhere; a window nobody sees could never be
    // closed. Only a driver asked for by name may do that.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display to open a window on");
    }
    width_ = options_.width;
    height_ = options_.height;
    if (width_ <= 0 || height_ <= 0)
        FitToDesktop(width_, height_);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width_, height_, SDL_WINDOW_SHOWN);
    if (window_) {
        presenter_ = SDL_CreateRenderer(window_, -1, 0);
        if (!presenter_)
            presenter_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!presenter_) {
        std::runtime_error error = SdlError("cannot open a window");
        if (window_)
            SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    SDL_GetWindowSize(window_, &width_, &height_);
    engine_.screenWidth = width_;
    engine_.screenHeight = height_;
    events_.SetWindowSize(width_, height_);
    renderer_.Install();
    SDL_StopTextInput();
}

DesktopWindow::~DesktopWindow() {
    if (texture_)
        SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(presenter_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

bool DesktopWindow::Frame() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e))
        open = events_.Handle(e) && open;
    if (!open)
        return false;
    // Text events only while a keyboard session takes them.
    if (events_.wantsText() != static_cast<bool>(SDL_IsTextInputActive())) {
        if (events_.wantsText())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    engine_.Step(kFrameSeconds);
    Present();
    ++frames_;
    auto shell = engine_.services.shell;
    if (shell && shell->quitRequested())
        return false;
    return options_.maxFrames <= 0 || frames_ < options_.maxFrames;
}

void DesktopWindow::Run() {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(kFrameSeconds)));
    auto next = Clock::now();
    while (Frame()) {
        next += period;
        auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else if (now - next > 3 * period)
            next = now;  // far behind: carry on from now rather than rush to catch up
    }
}

void DesktopWindow::Present() {
    const Texture& frame = renderer_.framebuffer();
    if (frame.width <= 0 || frame.height <= 0)
        return;
    if (!texture_ || textureWidth_ != frame.width || textureHeight_ != frame.height) {
        if (texture_)
            SDL_DestroyTexture(texture_);
        // Bytes in memory order R, G, B, A.
        texture_ = SDL_CreateTexture(presenter_, SDL_PIXELFORMAT_RGBA32,
                                     SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
        if (!texture_)
            return;
        textureWidth_ = frame.width;
        textureHeight_ = frame.height;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0)
        return;
    // The frame's rows run from the bottom, the window's from the top.
    auto row = static_cast<size_t>(frame.width) * 4;
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(pixels) + static_cast<size_t>(y) * pitch,
                    frame.pixels.data() + static_cast<size_t>(frame.height - 1 - y) * row, row);
    SDL_UnlockTexture(texture_);
    SDL_RenderClear(presenter_);
    SDL_RenderCopy(presenter_, texture_, nullptr, nullptr);
    SDL_RenderPresent(presenter_);
}

int RunWindow(Engine& engine, const WindowOptions& options) {
    try {
        DesktopWindow window(engine, options);
        window.Run();
        return 0;
    } catch (const std::runtime_error& e) {
        engine.log.Error(e.what());
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

}  // namespace engine
