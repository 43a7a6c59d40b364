#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/components/Camera.h"
#include "engine/components/Renderer.h"
#include "engine/desktop/DesktopWindow.h"
#include "tests/engine/render/RenderStage.h"

extern char** environ;

using namespace engine;
using engine_test::Bytes;
using engine_test::Rgba;
using engine_test::Stage;

namespace {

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
    Child(const std::vector<std::string>& args, int keepFd = -1, int closeFd = -1) {
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (closeFd >= 0)
            posix_spawn_file_actions_addclose(&actions, closeFd);
        (void)keepFd;  // inherited: made without close-on-exec
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (pid_ <= 0 || Wait(std::chrono::milliseconds(0)))
            return;
        kill(pid_, SIGTERM);
        if (!Wait(std::chrono::seconds(3))) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    // True once the child has ended within the time; its status is then exitCode().
    bool Wait(std::chrono::milliseconds limit) {
        if (done_)
            return true;
        auto until = std::chrono::steady_clock::now() + limit;
        do {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                done_ = true;
                code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (std::chrono::steady_clock::now() < until);
        return false;
    }
    int exitCode() const { return code_; }

  private:
    pid_t pid_ = -1;
    bool done_ = false;
    int code_ = -1;
};

// An X server of our own on a display it picks, with DISPLAY pointing at it meanwhile.
class VirtualDisplay {
  public:
    explicit VirtualDisplay(const std::string& xvfb) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        server_.emplace(std::vector<std::string>{xvfb, "-displayfd", std::to_string(fds[1]),
                                                 "-screen", "0", "640x800x24", "-nolisten", "tcp"},
                        fds[1], fds[0]);
        close(fds[1]);
        // The server writes its display number once it takes connections.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server_->started() && std::chrono::steady_clock::now() < until &&
               number.find('\n') == std::string::npos) {
            if (poll(&p, 1, 100) <= 0)
                continue;
            char buf[16];
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0)
                break;
            number.append(buf, static_cast<size_t>(n));
        }
        close(fds[0]);
        if (number.find('\n') == std::string::npos)
            return;
        const char* old = std::getenv("DISPLAY");
        if (old)
            previous_ = old;
        name_ = ":" + number.substr(0, number.find('\n'));
        setenv("DISPLAY", name_.c_str(), 1);
    }
    ~VirtualDisplay() {
        if (name_.empty())
            return;
        if (previous_)
            setenv("DISPLAY", previous_->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
    bool ready() const { return !name_.empty(); }

  private:
    std::optional<Child> server_;
    std::string name_;
    std::optional<std::string> previous_;
};

// Counts presses of mouse button 0 that land on its quad, and ends the game after the first.
struct PressCounter : BehaviourBase<PressCounter> {
    void Update() override {
        Engine& eng = Engine::current();
        if (onFrame)
            onFrame(Time::frameCount());
        if (!eng.input.GetMouseButtonDown(0))
            return;
        Vector3 p = eng.input.mousePosition();
        Bounds b = gameObject().GetComponent<Renderer>()->bounds();
        Vector3 lo = camera->WorldToScreenPoint(b.min()), hi = camera->WorldToScreenPoint(b.max());
        if (p.x >= lo.x && p.x < hi.x && p.y >= lo.y && p.y < hi.y) {
            ++presses;
            pressedAt = p;
            eng.services.shell->Quit();
        }
    }
    Camera* camera = nullptr;
    std::function<void(long long frame)> onFrame;
    int presses = 0;
    Vector3 pressedAt;
};

}  // namespace

TEST(DesktopWindow, ClickOnAQuadReachesTheGameThroughTheWindow) {
    std::optional<std::string> xvfb = FindProgram("Xvfb"), xdotool = FindProgram("xdotool");
    if (!xvfb || !xdotool)
        GTEST_SKIP() << "needs Xvfb and xdotool";
    VirtualDisplay display(*xvfb);
    ASSERT_TRUE(display.ready()) << "Xvfb did not start";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // A time-out's SIGTERM must end the test, not turn into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // No GL driver: under the sanitizers it leaks what it compiles.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    Stage stage;
    Camera& cam = stage.Make("Camera", nullptr, {0, 0, -10}).AddComponent<Camera>();
    cam.orthographic = true;
    cam.backgroundColor = {0, 0, 0, 1};
    // High on the screen, so a pointer whose rows are not flipped misses it.
    GameObject& button = stage.Make("Button", nullptr, {0, 3, 0});
    button.transform().setLocalScale({2, 1.5f, 1});
    auto& r = button.AddComponent<Renderer>();
    r.setSharedMaterial(std::make_shared<Material>("Red"));
    r.sharedMaterial()->setColor({1, 0, 0, 1});
    auto& counter = button.AddComponent<PressCounter>();
    counter.camera = &cam;

    const std::string title = "Window test " + std::to_string(getpid());
    WindowOptions options;
    options.title = title;
    options.width = 180;
    options.height = 320;
    options.maxFrames = 300;
    std::optional<DesktopWindow> opened;
    {
        // D-Bus, opened behind the window, keeps an allocation of its own for good.
        [[maybe_unused]] LeaksIgnored ignored;
        opened.emplace(stage.eng, options);
    }
    DesktopWindow& window = *opened;
    ASSERT_EQ(stage.eng.screenWidth, 180);
    ASSERT_EQ(stage.eng.screenHeight, 320);

    Vector3 target = cam.WorldToScreenPoint(button.transform().position());
    std::optional<Child> click;
    long long first = -1;
    counter.onFrame = [&](long long frame) {
        if (first < 0)
            first = frame;
        if (frame != first + 3)
            return;
        // Window coordinates run from the top.
        std::string x = std::to_string(static_cast<int>(target.x));
        std::string y = std::to_string(window.height() - 1 - static_cast<int>(target.y));
        click.emplace(std::vector<std::string>{*xdotool, "search", "--sync", "--onlyvisible",
                                               "--name", "^" + title + "$", "mousemove", "--window",
                                               "%1", x, y, "click", "1"});
    };
    window.Run();

    ASSERT_TRUE(click && click->Wait(std::chrono::seconds(10)));
    EXPECT_EQ(click->exitCode(), 0);
    EXPECT_EQ(counter.presses, 1);
    EXPECT_LT(window.frames(), options.maxFrames);
    // The pixel under the press shows the quad.
    Texture under = ReadPixels(window.renderer(), static_cast<int>(counter.pressedAt.x),
                               static_cast<int>(counter.pressedAt.y), 1, 1);
    EXPECT_EQ((Rgba{under.pixels[0], under.pixels[1], under.pixels[2], under.pixels[3]}),
              Bytes({1, 0, 0, 1}));
}

TEST(DesktopWindow, RunWindowReportsWhenNoWindowCanOpen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "no-such-driver");
    Stage stage;
    EXPECT_EQ(RunWindow(stage.eng, {}), 1);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    ASSERT_FALSE(stage.eng.log.lines().empty());
    EXPECT_NE(stage.eng.log.lines().back().find("cannot start the video system"), std::string::npos)
        << stage.eng.log.lines().back();
}
