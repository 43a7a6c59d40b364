#include <SDL.h>

#include <vector>

#include "engine/desktop/MouseFingers.h"
#include "engine/desktop/WindowEvents.h"
#include "tests/engine/render/SdlEvents.h"
#include "tests/support/WardrobeRun.h"

using namespace engine;
using engine_test::Mouse;
using engine_test::Wheel;
using wardrobe_test::WardrobeRun;

namespace {

// The wardrobe's 1080 x 1920 screen in a 540 x 960 window, played with a mouse as the window
// feeds it: the pose stage zooms with the wheel and pans with a right-button drag, and while
// dressing the wheel scrolls a list.
class PoseByMouseTest : public WardrobeRun {
  protected:
    void SetUp() override {
        Start();
        Frames(1);
        events.SetView(1080, 1920, 540, 960);
    }
    void EnterPoseStage() {
        Tap("Button__Next");
        ASSERT_EQ(c().stages.skinIsSelected, 3);
        // The camera glides to the pose framing first.
        Frames(60);
    }
    void Window(const std::vector<SDL_Event>& es, int frames = 1) {
        for (const SDL_Event& e : es)
            events.Handle(e);
        for (int i = 0; i < frames; ++i) {
            events.BeginFrame();
            engine.Step(kFrame);
        }
    }
    Transform& holder() { return *c().outfit.doll->transform().parent(); }
    Transform& view() { return c().stages.girlCamera->transform(); }
    // The window pixel over the doll's middle.
    std::pair<int, int> OverDoll() {
        Vector3 p = c().stages.girlCamera->WorldToScreenPoint(holder().position());
        return {static_cast<int>(p.x) / 2, (1919 - static_cast<int>(p.y)) / 2};
    }

    WindowEvents events{engine};
};

}  // namespace

TEST_F(PoseByMouseTest, TheWheelZoomsThePoseStageInAndOut) {
    EnterPoseStage();
    const auto [x, y] = OverDoll();
    const float z = view().position().z;
    const Vector3 dollAt = holder().position();
    const Quaternion turned = c().outfit.doll->transform().rotation();
    // Each frame of a notch opens the fingers by 10 pixels: 1.4 units forward.
    const float notch = 0.14f * 10 * MouseFingers::kFramesPerNotch;
    Window({Mouse(SDL_MOUSEMOTION, x, y), Wheel(1)}, 20);
    EXPECT_NEAR(view().position().z, z + notch, 1e-3f);
    Window({Wheel(-2)}, 30);
    EXPECT_NEAR(view().position().z, z - notch, 1e-3f);
    EXPECT_EQ(engine.input.touchCount(), 0) << "the fingers lift once the wheel rests";
    // Only the zoom: the doll stays put and unturned, the stage stays.
    EXPECT_EQ(holder().position(), dollAt);
    EXPECT_EQ(c().outfit.doll->transform().rotation(), turned);
    EXPECT_EQ(c().stages.skinIsSelected, 3);
}

TEST_F(PoseByMouseTest, ARightButtonDragPansTheDoll) {
    EnterPoseStage();
    const auto [x, y] = OverDoll();
    const Vector3 dollAt = holder().position();
    const float z = view().position().z;
    // 30 window pixels right are 60 of the screen, as far in the world at the doll's depth.
    // A copy of y: clang captures no structured binding.
    auto world = [&, y = y](int wx) {
        return c().stages.girlCamera->ScreenToWorldPoint(
            {static_cast<float>(wx * 2), static_cast<float>(1919 - y * 2), dollAt.z});
    };
    const float expected = world(x + 30).x - world(x).x;
    Window({Mouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_RIGHT)});
    Window({Mouse(SDL_MOUSEMOTION, x + 15, y)});
    Window({Mouse(SDL_MOUSEMOTION, x + 30, y)});
    Window({Mouse(SDL_MOUSEBUTTONUP, x + 30, y, SDL_BUTTON_RIGHT)}, 2);
    EXPECT_NEAR(holder().position().x - dollAt.x, expected, 1e-3f);
    EXPECT_GT(expected, 0);
    EXPECT_FLOAT_EQ(view().position().z, z) << "a pan does not zoom";
    EXPECT_FALSE(c().stages.camGirl->translateCam);
}

// While dressing, the wheel over an item list pushes it as a flick would: towards the player
// as a finger drawn up does, showing what is below, and away back up. Over the doll it moves no
// list.
TEST_F(PoseByMouseTest, TheWheelScrollsTheListUnderThePointer) {
    // The no-internet notice, up once the day's check has failed, closed first.
    Frames(90);
    if (engine::Find("NoInternetConnection"))
        Tap("NoInternetConnection");
    Tap("Button_Top");
    Frames(15);
    // The list's column, halfway down the window.
    Transform& shown = Active("majica12_fin_sk").transform();
    const int x = static_cast<int>(PointOn("majica12_fin_sk").x) / 2, y = 480;
    const Ref<GameObject> worn = c().outfit.curTop;
    const float start = shown.position().y;
    Window({Mouse(SDL_MOUSEMOTION, x, y), Wheel(-1)}, 60);
    const float down = shown.position().y;
    EXPECT_GT(down, start + 1) << "the list moved up, as under a finger drawn up";
    EXPECT_EQ(engine.input.touchCount(), 0);
    EXPECT_TRUE(c().outfit.curTop == worn) << "a scroll is no tap";
    Window({Wheel(1)}, 60);
    EXPECT_LT(shown.position().y, down - 1);

    const float before = shown.position().y;
    const auto [dollX, dollY] = OverDoll();
    Window({Mouse(SDL_MOUSEMOTION, dollX, dollY), Wheel(-1)}, 30);
    EXPECT_NEAR(shown.position().y, before, 0.01f);
}

// While dressing the game takes one finger: the wheel and the right button do nothing to the
// doll-view camera.
TEST_F(PoseByMouseTest, DressingTakesNoPinchOrPan) {
    Frames(30);
    const auto [x, y] = OverDoll();
    const Vector3 camAt = view().position(), dollAt = holder().position();
    Window({Mouse(SDL_MOUSEMOTION, x, y), Wheel(3)}, 20);
    Window({Mouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_RIGHT)});
    Window({Mouse(SDL_MOUSEMOTION, x + 30, y)});
    EXPECT_EQ(engine.input.touchCount(), 0);
    Window({Mouse(SDL_MOUSEBUTTONUP, x + 30, y, SDL_BUTTON_RIGHT)});
    EXPECT_EQ(view().position(), camAt);
    EXPECT_EQ(holder().position(), dollAt);
}
