#include "engine/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/standin/Recorders.h"

namespace engine {

namespace {

constexpr int kDefaultWidth = 540, kDefaultHeight = 960;

std::runtime_error SdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// The screen's size, shrunk at its shape when the desktop is smaller.
void FitToDesktop(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0 || usable.w <= 0)
        return;
    // Room for the title bar.
    const int room = usable.h * 92 / 100;
    if (height > room || width > usable.w) {
        Letterbox fit = Letterbox::Fit(width, height, usable.w, room);
        width = fit.width;
        height = fit.height;
    }
}

// The picture's rows from the top, as SDL wants them; the engine's run from the bottom.
void CopyRowsDown(const Texture& picture, void* to, int pitch) {
    const auto row = static_cast<size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(to) + static_cast<size_t>(y) * pitch,
                    picture.pixels.data() + static_cast<size_t>(picture.height - 1 - y) * row, row);
}

void SetIcon(SDL_Window* window, const Texture& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    CopyRowsDown(icon, surface->pixels, surface->pitch);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

DesktopWindow::DesktopWindow(Engine& engine, WindowOptions options)
    : engine_(engine), options_(std::move(options)), renderer_(engine), events_(engine) {
    // Touches arrive as fingers; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A smooth picture at any window size.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw SdlError("cannot start the video system");
    // Without a display SDL falls back to drawing nowhere; a window nobody sees could never be
    // closed. Only a driver asked for by name may do that.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display to open a window on");
    }
    const bool given = options_.width > 0 && options_.height > 0;
    int width = given ? options_.width : kDefaultWidth;
    int height = given ? options_.height : kDefaultHeight;
    FitToDesktop(width, height);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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
    SDL_RendererInfo info;
    turnsOnCard_ =
        SDL_GetRendererInfo(presenter_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetWindowMinimumSize(window_, 90, 160);
    if (options_.icon)
        SetIcon(window_, *options_.icon);
    FitScreen();
    renderer_.Install();
    SDL_StopTextInput();
    shell_ = std::dynamic_pointer_cast<RecordingShell>(engine_.services.shell);
    if (!options_.soundFolder.empty() && shell_) {
        sound_ = std::make_unique<WindowSound>(options_.soundFolder, engine_.log);
        shell_->setPlayer([sound = sound_.get()](const std::string& name) { sound->Play(name); });
    }
}

DesktopWindow::~DesktopWindow() {
    if (sound_)
        shell_->setPlayer({});
    sound_.reset();
    for (SDL_Texture* texture : textures_)
        if (texture)
            SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(presenter_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

bool DesktopWindow::Frame() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
            if (!e.key.repeat)
                ToggleFullscreen();
            continue;
        }
        open = events_.Handle(e) && open;
        // Later events of the batch land on the screen at its new size.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            FitScreen();
    }
    if (!open)
        return false;
    // Text events only while a keyboard session takes them.
    if (events_.wantsText() != static_cast<bool>(SDL_IsTextInputActive())) {
        if (events_.wantsText())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    events_.BeginFrame();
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

void DesktopWindow::FitScreen() {
    int windowWidth = 0, windowHeight = 0, width = 0, height = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (SDL_GetRendererOutputSize(presenter_, &width, &height) != 0 || width <= 0 || height <= 0) {
        width = windowWidth;
        height = windowHeight;
    }
    shown_ = Letterbox::Fit(kShapeWidth, kShapeHeight, width, height);
    engine_.screenWidth = shown_.width;
    engine_.screenHeight = shown_.height;
    events_.SetView(shown_.width, shown_.height, windowWidth, windowHeight);
}

void DesktopWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        engine_.log.Write(std::string("cannot toggle fullscreen: ") + SDL_GetError());
}

void DesktopWindow::Present() {
    const Texture& frame = renderer_.framebuffer();
    if (frame.width <= 0 || frame.height <= 0)
        return;
    if (!textures_[0] || textureWidth_ != frame.width || textureHeight_ != frame.height) {
        for (SDL_Texture*& texture : textures_) {
            if (texture)
                SDL_DestroyTexture(texture);
            // Bytes in memory order R, G, B, A.
            texture = SDL_CreateTexture(presenter_, SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
        }
        if (!textures_[0] || !textures_[1])
            return;
        textureWidth_ = frame.width;
        textureHeight_ = frame.height;
    }
    // Taken in turn, so sending a frame never waits for the last one to be drawn from its texture.
    sent_ ^= 1;
    SDL_Texture* texture = textures_[sent_];
    if (turnsOnCard_) {
        // Sent as the engine keeps it, rows from the bottom, and drawn upside down.
        if (SDL_UpdateTexture(texture, nullptr, frame.pixels.data(), frame.width * 4) != 0)
            return;
    } else {
        // Software drawing turns a picture by copying it once more: the rows are turned as they
        // are sent instead.
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
            return;
        CopyRowsDown(frame, pixels, pitch);
        SDL_UnlockTexture(texture);
    }
    // Cleared each frame, so the bars beside the picture stay black after a resize.
    SDL_SetRenderDrawColor(presenter_, 0, 0, 0, 255);
    SDL_RenderClear(presenter_);
    const SDL_Rect shown{shown_.x, shown_.y, shown_.width, shown_.height};
    SDL_RenderCopyEx(presenter_, texture, nullptr, &shown, 0, nullptr,
                     turnsOnCard_ ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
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
