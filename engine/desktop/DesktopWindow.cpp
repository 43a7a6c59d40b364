#include "engine/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/desktop/SurfaceCopy.h"
#include "engine/platform/standin/Recorders.h"

namespace engine {

namespace {

constexpr int kDefaultWidth = 540, kDefaultHeight = 960;
// Boxes of unshown frames kept apart; past these, one box around them all.
constexpr size_t kPendingBoxes = 16;

// SDL keeps just its latest error text, so call this before any cleanup that might replace it.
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
    // With 1040 usable rows, room is 1040 * 92 / 100 = 956, so the default height of 960 is
    // already too tall and gets fitted.
    if (height > room || width > usable.w) {
        Letterbox fit = Letterbox::Fit(width, height, usable.w, room);
        width = fit.width;
        height = fit.height;
    }
}

void SetIcon(SDL_Window* window, const Texture& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    CopyToSurface(icon, {0, 0, icon.width, icon.height}, *surface, 0, 0, false);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

DesktopWindow::DesktopWindow(Engine& engine, WindowOptions options)
    : engine_(engine), options_(std::move(options)), renderer_(engine), events_(engine) {
    // Touches arrive as fingers; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The window's surface in memory of its own, sent to the display a rectangle at a time
    // (shared memory on X11). Otherwise SDL tries OpenGL at the first surface, and with a
    // graphics card it knows puts a texture behind the surface, sent and drawn whole each time.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
    if (!window_ || !SDL_GetWindowSurface(window_)) {
        std::runtime_error error = SdlError("cannot open a window");
        if (window_)
            SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    SDL_SetWindowMinimumSize(window_, 90, 160);
    if (options_.icon)
        SetIcon(window_, *options_.icon);
    FitScreen();
    renderer_.Install();
    // Every frame the engine draws counts, shown or not: what it changed goes with the next
    // present.
    engine_.onRender = [this] {
        renderer_.Render();
        Drawn();
    };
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
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED)
            sendAll_ = true;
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
        // Deadlines advance from the previous deadline rather than from now, so small oversleeps
        // don't add up. Two periods late, the loop skips sleeping until it has caught up; four
        // periods late, it drops the backlog.
        next += period;
        auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else if (now - next > 3 * period)
            next = now;  // far behind: carry on from now rather than rush to catch up
    }
}

void DesktopWindow::FitScreen() {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // After a resize the last surface is gone and this makes the new one.
    surface_ = SDL_GetWindowSurface(window_);
    const int width = surface_ ? surface_->w : windowWidth;
    const int height = surface_ ? surface_->h : windowHeight;
    shown_ = Letterbox::Fit(kShapeWidth, kShapeHeight, width, height);
    engine_.screenWidth = shown_.width;
    engine_.screenHeight = shown_.height;
    events_.SetView(shown_.width, shown_.height, windowWidth, windowHeight);
    // Black bars; the frame covers the rest at the next present.
    if (surface_)
        SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    copyAll_ = true;
}

void DesktopWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        engine_.log.Write(std::string("cannot toggle fullscreen: ") + SDL_GetError());
}

void DesktopWindow::Drawn() {
    const Texture& frame = renderer_.framebuffer();
    if (frame.width != drawnWidth_ || frame.height != drawnHeight_) {
        drawnWidth_ = frame.width;
        drawnHeight_ = frame.height;
        copyAll_ = true;
    }
    if (copyAll_) {
        pending_.clear();
        return;
    }
    const std::vector<PixelBox>& changed = renderer_.changed();
    pending_.insert(pending_.end(), changed.begin(), changed.end());
    if (pending_.size() > kPendingBoxes) {
        PixelBox all = pending_.front();
        for (const PixelBox& box : pending_) {
            all.x0 = std::min(all.x0, box.x0);
            all.y0 = std::min(all.y0, box.y0);
            all.x1 = std::max(all.x1, box.x1);
            all.y1 = std::max(all.y1, box.y1);
        }
        pending_.assign(1, all);
    }
}

void DesktopWindow::Present() {
    if (!surface_)
        FitScreen();
    const Texture& frame = renderer_.framebuffer();
    if (!surface_ || frame.width <= 0 || frame.height <= 0)
        return;
    // A frame drawn at another size than the view's (before a resize reached it) is cut to it.
    const SDL_Rect view{shown_.x, shown_.y, shown_.width, shown_.height};
    std::vector<SDL_Rect> sent;
    auto copy = [&](const PixelBox& box) {
        const int x0 = std::max(box.x0, 0), y0 = std::max(box.y0, 0);
        const int x1 = std::min(box.x1, frame.width), y1 = std::min(box.y1, frame.height);
        // The surface's rows run from the top.
        const SDL_Rect onSurface{view.x + x0, view.y + frame.height - y1, x1 - x0, y1 - y0};
        SDL_Rect cut;
        if (!SDL_IntersectRect(&onSurface, &view, &cut))
            return;
        const int left = cut.x - view.x, top = cut.y - view.y;
        CopyToSurface(frame, {left, frame.height - top - cut.h, left + cut.w, frame.height - top},
                      *surface_, cut.x, cut.y, true);
        sent.push_back(cut);
    };
    if (copyAll_)
        copy({0, 0, frame.width, frame.height});
    else
        for (const PixelBox& box : pending_)
            copy(box);
    int failed = 0;
    if (copyAll_ || sendAll_)
        failed = SDL_UpdateWindowSurface(window_);
    else if (!sent.empty())
        failed = SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
    if (failed) {
        // The surface was made anew behind our back: everything goes out on the next one.
        surface_ = nullptr;
        return;
    }
    pending_.clear();
    copyAll_ = sendAll_ = false;
}

// Gives a process-style result: 0 after a normal close, 1 after a runtime error. The window is
// destroyed before the handler logs.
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
