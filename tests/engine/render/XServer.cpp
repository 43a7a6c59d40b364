/*
 * Gives window tests an X server of their own, with helper programs run as child processes and
 * pixels read back from the window. SetUp finds the programs, starts the server and points DISPLAY
 * at it, so that SDL, the window manager and xdotool all connect there. A child is ended and
 * reaped by its destructor, and the old DISPLAY is put back when the virtual display goes.
 * Pictures are read over SDL's own X connection and turned to bottom-up rows.
 */
#include "tests/engine/render/XServer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <thread>

// Passed to each child, so a DISPLAY set with setenv reaches the programs started after it.
extern char** environ;

namespace engine_test {

// Returns the first match in PATH order. For "/usr/bin:/bin" it tries the part up to position 8,
// goes on from 9, and stops once the start is past the end.
std::optional<std::string> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// The first argument must be a full path, as posix_spawn does not search PATH. The argument
// pointers borrow from args, which outlives the call.
Child::Child(const std::vector<std::string>& args, int keepFd, int closeFd) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's output and errors are discarded, to keep them out of the test's own output.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Closes the child's copy of a descriptor that only the parent should hold.
    if (closeFd >= 0)
        posix_spawn_file_actions_addclose(&actions, closeFd);
    (void)keepFd;  // inherited: made without close-on-exec
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

Child::~Child() {
    // A zero wait polls once, which also reaps a child that has already ended.
    if (pid_ <= 0 || Wait(std::chrono::milliseconds(0)))
        return;
    // Asks first and gives the child three seconds; SIGKILL can't be ignored, so the last waitpid
    // may block without a limit.
    kill(pid_, SIGTERM);
    if (!Wait(std::chrono::seconds(3))) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

// Polls until the child has ended or the limit is over. The loop tests the time at the end, so
// even a limit of 0 looks once.
bool Child::Wait(std::chrono::milliseconds limit) {
    if (done_)
        return true;
    auto until = std::chrono::steady_clock::now() + limit;
    do {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Remembered because a reaped process can't be waited for again. A child ended by a
            // signal has no exit code and gets -1.
            done_ = true;
            code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

VirtualDisplay::VirtualDisplay(const std::string& xvfb) {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    // No reset when the last window closes: a server busy resetting refuses the next one.
    server_.emplace(std::vector<std::string>{xvfb, "-displayfd", std::to_string(fds[1]), "-screen",
                                             "0", "640x800x24", "-nolisten", "tcp", "-noreset"},
                    fds[1], fds[0]);
    // The parent's copy of the write end must go, or the read below would never see the end of the
    // pipe if the server died.
    close(fds[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits in steps of 100 ms, 10 seconds at most. The number may come in pieces, so the line
    // break marks it as whole.
    while (server_->started() && std::chrono::steady_clock::now() < until &&
           number.find('\n') == std::string::npos) {
        if (poll(&p, 1, 100) <= 0)
            continue;
        char buf[16];
        ssize_t n = read(fds[0], buf, sizeof buf);
        // Zero means that the server closed its end without finishing the line.
        if (n <= 0)
            break;
        number.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    // name_ stays empty, which also tells the destructor that DISPLAY was not touched.
    if (number.find('\n') == std::string::npos)
        return;
    const char* old = std::getenv("DISPLAY");
    // Copied now, since setenv may make the old pointer invalid.
    if (old)
        previous_ = old;
    // A server that writes "7" and a line break becomes ":7".
    name_ = ":" + number.substr(0, number.find('\n'));
    setenv("DISPLAY", name_.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (name_.empty())
        return;
    // A DISPLAY that was not set before is removed again, not left empty.
    if (previous_)
        setenv("DISPLAY", previous_->c_str(), 1);
    else
        unsetenv("DISPLAY");
}

void XServerTest::SetUp() {
    std::optional<std::string> xvfb = FindProgram("Xvfb");
    xdotool_ = FindProgram("xdotool");
    if (!xvfb || !xdotool_)
        GTEST_SKIP() << "needs Xvfb and xdotool";
    display_.emplace(*xvfb);
    ASSERT_TRUE(display_->ready()) << "Xvfb did not start";
    // No sound by default; a test that wants output calls SetHints again before it opens its
    // window.
    SetHints("dummy");
}

// SDL reads these when it starts video and audio, so they must be set before that.
void XServerTest::SetHints(const char* audioDriver) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // A time-out's SIGTERM must end the test, not turn into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Never the machine's speakers.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, audioDriver);
}

void XServerTest::TearDown() {
    // The helpers are ended here while the display they are connected to is still up.
    runs_.clear();
    windowManager_.reset();
}

// Returns true once the window manager is ready. It finds the server through DISPLAY, so the
// virtual display has to be up first.
bool XServerTest::StartWindowManager() {
    std::optional<std::string> wm = FindProgram("evilwm");
    if (!wm)
        return false;
    windowManager_.emplace(std::vector<std::string>{*wm, "-fn", "fixed"});
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // Up once it lists what it supports on the root window.
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    bool up = false;
    // About 5 seconds at most: 500 tries, 10 ms apart.
    for (int i = 0; i < 500 && !up && windowManager_->started(); ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        // A missing property also returns Success, with no items, so the count is what tells that
        // it is there.
        up =
            XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 1, False,
                               AnyPropertyType, &type, &format, &items, &after, &data) == Success &&
            items > 0;
        // Xlib allocates the data on each try, so it is freed on each try.
        if (data)
            XFree(data);
        if (!up)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XCloseDisplay(display);
    return up;
}

// The process id and test name keep tests that share a display from finding each other's windows.
std::string XServerTest::Title() const {
    return std::string("Window test ") + std::to_string(getpid()) + " " +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// Runs beside the test without waiting. With --sync the search waits for a window whose whole
// title matches, so this can be called before the window exists. The commands then act on the
// window found.
void XServerTest::Xdotool(const std::string& title, const std::vector<std::string>& commands) {
    std::vector<std::string> args{*xdotool_,       "search", "--sync",
                                  "--onlyvisible", "--name", "^" + title + "$"};
    args.insert(args.end(), commands.begin(), commands.end());
    runs_.push_back(std::make_unique<Child>(args));
}

namespace {

// The X connection and window under an SDL window; false off X11.
bool X11Window(SDL_Window* window, Display*& display, Window& x11) {
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before the call and refuses the request otherwise.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    // The connection belongs to SDL, so callers must not close it.
    display = info.info.x11.display;
    x11 = info.info.x11.window;
    return true;
}

}  // namespace

// Reads a rectangle of the window, given from its top left, into a texture. An empty texture means
// that the read failed.
engine::Texture XServerTest::Shown(SDL_Window* window, int x, int y, int width, int height) const {
    Display* display = nullptr;
    Window x11 = 0;
    if (!X11Window(window, display, x11))
        return {};
    // A failed read is the test's failure, not the end of the process.
    static bool failed;
    // Static because an Xlib error handler is a plain function and can't capture; cleared for each
    // call.
    failed = false;
    auto previous = XSetErrorHandler([](Display*, XErrorEvent*) {
        failed = true;
        return 0;
    });
    XImage* image = XGetImage(display, x11, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    // Errors arrive late, so all of them are fetched before the old handler comes back.
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!image || failed) {
        if (image)
            XDestroyImage(image);
        return {};
    }
    engine::Texture shown(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            // Cuts one channel out by its mask. With mask 0xff0000 the shift is 16, so pixel
            // 0x123456 gives 0x12.
            auto channel = [&](unsigned long mask) {
                return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
            };
            std::uint8_t* p =
                &shown.pixels[(static_cast<size_t>(height - 1 - row) * width + column) * 4];
            p[0] = channel(image->red_mask);
            p[1] = channel(image->green_mask);
            p[2] = channel(image->blue_mask);
            // The masks cover colour only, so the pixel is stored as opaque.
            p[3] = 255;
        }
    XDestroyImage(image);
    return shown;
}

Rgba XServerTest::Shown(SDL_Window* window, int x, int y) const {
    engine::Texture shown = Shown(window, x, y, 1, 1);
    if (shown.pixels.empty())
        return {-1, -1, -1, -1};
    return {shown.pixels[0], shown.pixels[1], shown.pixels[2], shown.pixels[3]};
}

// Whites out the window behind the program's back, so what is seen there later must have been
// drawn anew.
void XServerTest::PaintOver(SDL_Window* window) const {
    Display* display = nullptr;
    Window x11 = 0;
    if (!X11Window(window, display, x11))
        return;
    GC gc = XCreateGC(display, x11, 0, nullptr);
    XSetForeground(display, gc, WhitePixel(display, DefaultScreen(display)));
    // The largest size the protocol can carry; the server clips it to the window.
    XFillRectangle(display, x11, gc, 0, 0, 0xffff, 0xffff);
    XFreeGC(display, gc);
    // As when a window on top goes away: the window is told to draw itself again.
    XClearArea(display, x11, 0, 0, 0, 0, True);
    XSync(display, False);
}

}  // namespace engine_test
