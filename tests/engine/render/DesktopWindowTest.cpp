#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/components/Camera.h"
#include "engine/components/Renderer.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/MouseFingers.h"
#include "tests/engine/render/RenderStage.h"
#include "tests/engine/render/XServer.h"

using namespace engine;
using engine_test::Bytes;
using engine_test::LeaksIgnored;
using engine_test::Rgba;
using engine_test::Stage;

namespace {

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

// A 180 x 320 screen with a red quad high on it (so a pointer whose rows are not flipped
// misses it) on blue.
class DesktopWindowTest : public engine_test::XServerTest {
  protected:
    void SetUp() override {
        XServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        cam = &stage.Make("Camera", nullptr, {0, 0, -10}).AddComponent<Camera>();
        cam->orthographic = true;
        cam->backgroundColor = {0, 0, 1, 1};
        GameObject& button = stage.Make("Button", nullptr, {0, 3, 0});
        button.transform().setLocalScale({2, 1.5f, 1});
        auto& r = button.AddComponent<Renderer>();
        r.setSharedMaterial(std::make_shared<Material>("Red"));
        r.sharedMaterial()->setColor({1, 0, 0, 1});
        counter = &button.AddComponent<PressCounter>();
        counter->camera = cam;
        quad = &button.transform();
        options.title = Title();
        options.width = 180;
        options.height = 320;
        options.maxFrames = 300;
    }
    DesktopWindow& Open() {
        // D-Bus, opened behind the window, keeps an allocation of its own for good.
        [[maybe_unused]] LeaksIgnored ignored;
        window.emplace(stage.eng, options);
        // Where the screen, now its size, shows the quad.
        target = cam->WorldToScreenPoint(quad->position());
        return *window;
    }
    // Calls step once a frame with the frames since the first.
    void EachFrame(std::function<void(long long)> step) {
        counter->onFrame = [step, first = -1LL](long long frame) mutable {
            if (first < 0)
                first = frame;
            step(frame - first);
        };
    }
    static std::string Text(float v) { return std::to_string(static_cast<int>(v)); }

    Stage stage;
    Camera* cam = nullptr;
    PressCounter* counter = nullptr;
    Transform* quad = nullptr;
    Vector3 target;
    WindowOptions options;
    std::optional<DesktopWindow> window;
};

// Records the touches of every frame.
struct TouchRecorder : BehaviourBase<TouchRecorder> {
    void Update() override { frames.push_back(Engine::current().input.touches()); }
    std::vector<std::vector<Touch>> frames;
};

}  // namespace

TEST_F(DesktopWindowTest, ClickOnAQuadReachesTheGameThroughTheWindow) {
    DesktopWindow& w = Open();
    ASSERT_EQ(stage.eng.screenWidth, 180);
    ASSERT_EQ(stage.eng.screenHeight, 320);
    EachFrame([&](long long n) {
        // Window coordinates run from the top.
        if (n == 3)
            Xdotool(options.title, {"mousemove", "--window", "%1", Text(target.x),
                                    Text(319 - target.y), "click", "1"});
    });
    w.Run();

    EXPECT_EQ(counter->presses, 1);
    EXPECT_LT(w.frames(), options.maxFrames);
    // The pixel under the press shows the quad.
    Texture under = ReadPixels(w.renderer(), static_cast<int>(counter->pressedAt.x),
                               static_cast<int>(counter->pressedAt.y), 1, 1);
    EXPECT_EQ((Rgba{under.pixels[0], under.pixels[1], under.pixels[2], under.pixels[3]}),
              Bytes({1, 0, 0, 1}));
}

// Made 540 x 640, the window shows the screen twice as big between 90-pixel black bars, drawn
// at that size's own pixels, and a click on the quad there is a press on the quad.
TEST_F(DesktopWindowTest, AResizedWindowShowsTheScreenLetterboxed) {
    DesktopWindow& w = Open();
    const int x = 90 + 2 * static_cast<int>(target.x) + 1;
    const int y = 2 * (319 - static_cast<int>(target.y)) + 1;
    std::vector<Rgba> shown;
    long long resizedAt = -1;
    EachFrame([&](long long n) {
        if (n == 3)
            Xdotool(options.title, {"windowmove", "--sync", "%1", "0", "0", "windowsize", "--sync",
                                    "%1", "540", "640"});
        if (resizedAt < 0 && w.view().windowWidth == 540)
            resizedAt = n;
        // A few frames on, the picture at the new size is up.
        if (resizedAt < 0 || n != resizedAt + 3)
            return;
        for (auto [px, py] : {std::pair{20, 320}, {520, 320}, {x, y}, {100, 620}})
            shown.push_back(Shown(w.nativeWindow(), px, py));
        Xdotool(options.title, {"mousemove", "--window", "%1", std::to_string(x), std::to_string(y),
                                "click", "1"});
    });
    w.Run();

    ASSERT_GE(resizedAt, 0) << "the window was never resized";
    EXPECT_EQ(stage.eng.screenWidth, 360) << "the screen is as big as the window shows it";
    EXPECT_EQ(stage.eng.screenHeight, 640);
    EXPECT_EQ(w.renderer().framebuffer().width, 360) << "drawn at its size, never scaled";
    EXPECT_EQ(w.view().x, 90);
    EXPECT_EQ(w.view().width, 360);
    EXPECT_EQ(shown, (std::vector<Rgba>{
                         {0, 0, 0, 255}, {0, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}}));
    EXPECT_EQ(counter->presses, 1);
    EXPECT_NEAR(counter->pressedAt.x, 2 * target.x, 2);
    EXPECT_NEAR(counter->pressedAt.y, 2 * target.y, 2);
}

// F11 makes the window fill the X server's 640 x 800 screen, the game's screen the biggest
// 9:16 area there, drawn at its own size; F11 again brings the window back.
TEST_F(DesktopWindowTest, F11TogglesFullscreen) {
    if (!StartWindowManager())
        GTEST_SKIP() << "needs evilwm";
    DesktopWindow& w = Open();
    Letterbox full;
    int fullWidth = 0;
    bool back = false;
    EachFrame([&](long long n) {
        if (n == 3 || (fullWidth > 0 && n % 30 == 0))
            Xdotool(options.title, {"windowfocus", "--sync", "%1", "key", "F11"});
        if (fullWidth == 0 && w.view().windowWidth == 640) {
            full = w.view();
            fullWidth = stage.eng.screenWidth;
        }
        if (fullWidth > 0 && w.view().windowWidth == 180) {
            back = true;
            stage.eng.services.shell->Quit();
        }
    });
    w.Run();

    ASSERT_GT(fullWidth, 0) << "the window never filled the screen";
    EXPECT_EQ(
        (std::vector<int>{full.windowWidth, full.windowHeight, full.x, full.width, full.height}),
        (std::vector<int>{640, 800, 95, 450, 800}));
    EXPECT_EQ(fullWidth, 450);
    EXPECT_TRUE(back) << "F11 again did not bring the window back";
}

// The frame, kept rows from the bottom, is turned as it goes to the window: the quad shows high
// on the window, on blue.
TEST_F(DesktopWindowTest, ShowsThePictureUpright) {
    DesktopWindow& w = Open();
    const int x = static_cast<int>(target.x), y = 319 - static_cast<int>(target.y);
    std::vector<Rgba> shown;
    EachFrame([&](long long n) {
        if (n != 3)
            return;
        for (auto [px, py] : {std::pair{x, y}, {x, 319 - y}})
            shown.push_back(Shown(w.nativeWindow(), px, py));
        stage.eng.services.shell->Quit();
    });
    w.Run();
    EXPECT_EQ(shown, (std::vector<Rgba>{{255, 0, 0, 255}, {0, 0, 255, 255}}));
}

// The window sends only what a frame changed, yet after each frame the whole window shows that
// frame: as the quad moves and changes colour, after a frame the engine drew that the window
// never showed, and after something painted over the window.
TEST_F(DesktopWindowTest, EachFrameShowsTheWholePictureDrawn) {
    DesktopWindow& w = Open();
    Material& paint = *quad->gameObject().GetComponent<Renderer>()->sharedMaterial();
    auto moveBy = [&](float dx, float dy) {
        quad->setPosition(quad->position() + Vector3{dx, dy, 0});
    };
    struct Change {
        const char* what;
        std::function<void()> change;
        // Drawn by the engine's step alone, never shown by the window.
        bool unshown = false;
    };
    const std::vector<Change> changes = {
        {"the first frame", [] {}},
        {"the quad moved right", [&] { moveBy(1, 0); }},
        {"the quad moved down and left", [&] { moveBy(-2, -3); }},
        {"the quad turned green",
         [&] {
             paint.setColor({0, 1, 0, 1});
         }},
        {"the quad moved in a frame never shown", [&] { moveBy(0, 4); }, true},
        {"the quad moved after that frame", [&] { moveBy(2, 0); }},
        {"the window was painted over", [&] { PaintOver(w.nativeWindow()); }},
        {"nothing changed", [] {}},
    };
    for (const Change& c : changes) {
        c.change();
        if (c.unshown) {
            stage.eng.Step(DesktopWindow::kFrameSeconds);
            continue;
        }
        ASSERT_TRUE(w.Frame());
        const Texture& frame = w.renderer().framebuffer();
        Texture shown = Shown(w.nativeWindow(), 0, 0, 180, 320);
        ASSERT_EQ(shown.pixels.size(), frame.pixels.size()) << c.what;
        int stale = 0;
        for (size_t i = 0; i < shown.pixels.size(); i += 4)
            stale += !std::equal(&shown.pixels[i], &shown.pixels[i] + 3, &frame.pixels[i]);
        EXPECT_EQ(stale, 0) << "pixels not as drawn after " << c.what;
    }
}

// A wheel notch lands finger 0, then finger 1, and opens them; a right-button drag lands both
// at once and moves them together.
TEST_F(DesktopWindowTest, TheWheelAndTheRightButtonAreFingers) {
    auto& recorder = stage.Make("Recorder").AddComponent<TouchRecorder>();
    // Room for the pinch to open about the pointer.
    options.width = 360;
    options.height = 640;
    DesktopWindow& w = Open();
    auto together = [](const std::vector<Touch>& t, TouchPhase phase) {
        return t.size() == 2 && t[0].phase == phase && t[1].phase == phase;
    };
    bool landed = false, lifted = false;
    EachFrame([&](long long n) {
        if (n == 3)
            Xdotool(options.title,
                    {"mousemove", "--window",  "%1",       "150",       "300", "click",
                     "4",         "sleep",     "1",        "mousedown", "3",   "sleep",
                     "0.2",       "mousemove", "--window", "%1",        "160", "290",
                     "sleep",     "0.2",       "mouseup",  "3"});
        if (recorder.frames.empty())
            return;
        const auto& t = recorder.frames.back();
        landed = landed || together(t, TouchPhase::Began);
        lifted = lifted || (landed && together(t, TouchPhase::Ended));
        if (lifted && t.empty())
            stage.eng.services.shell->Quit();
    });
    w.Run();
    ASSERT_TRUE(lifted) << "the drag never ended";

    // The pinch: finger 0 alone, then finger 1 a frame later, then both opening.
    const auto& frames = recorder.frames;
    size_t i = 0;
    while (i < frames.size() && frames[i].empty())
        ++i;
    ASSERT_LT(i + 3, frames.size());
    ASSERT_EQ(frames[i].size(), 1u);
    EXPECT_EQ(frames[i][0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(frames[i][0].position.y, 639 - 300);
    ASSERT_EQ(frames[i + 1].size(), 2u);
    EXPECT_EQ(frames[i + 1][1].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(frames[i + 1][0].position.x + frames[i + 1][1].position.x, 2 * 150);
    auto gap = [&](size_t f) { return frames[f][1].position.x - frames[f][0].position.x; };
    ASSERT_EQ(frames[i + 2].size(), 2u);
    EXPECT_EQ(frames[i + 2][0].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(gap(i + 2), gap(i + 1) + 2 * MouseFingers::kPinchStep);

    // The pan: both land in one frame, a gap apart, and move by the same amount.
    size_t pan = i + 2;
    while (pan < frames.size() && !together(frames[pan], TouchPhase::Began))
        ++pan;
    ASSERT_LT(pan, frames.size());
    EXPECT_TRUE(engine_test::Near(frames[pan][0].position, {150, 339}));
    EXPECT_TRUE(engine_test::Near(frames[pan][1].position, {150 + MouseFingers::kPanGap, 339}));
    Vector2 moved;
    for (size_t f = pan + 1; f < frames.size() && frames[f].size() == 2; ++f) {
        EXPECT_TRUE(engine_test::Near(frames[f][0].deltaPosition, frames[f][1].deltaPosition));
        moved = moved + frames[f][0].deltaPosition;
    }
    EXPECT_TRUE(engine_test::Near(moved, {10, 10}));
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
