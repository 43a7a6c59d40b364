/*
 * Drives a button through simulated pointer input and counts the calls that reach its target. The
 * stage wires up what a tap needs: a main camera to cast the ray, a current event system, a
 * collider to hit, and a button that names an object and a method. The tests then vary where the
 * pointer goes down and up, what covers the button, and which switches are off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/components/BoxCollider.h"
#include "engine/components/Camera.h"
#include "engine/components/ui/Button.h"
#include "engine/components/ui/CanvasGroup.h"
#include "engine/components/ui/EventSystem.h"
#include "tests/engine/components/Stage.h"

using namespace engine;
using engine_test::Stage;

namespace {

// Counts the calls a button makes.
class Receiver : public BehaviourBase<Receiver> {
  public:
    int opened = 0;
    void Open() { ++opened; }

  protected:
    // The button knows its method only as a string, so the name listed here must match the one the
    // stage gives it.
    void DeclareMethods(MethodTable& t) override { t.Method("Open", &Receiver::Open); }
};

// A 100 x 100 screen seen by an orthographic main camera, 10 units across; a 2 x 2 button in
// the middle bound to Receiver::Open, inside a canvas group.
struct ButtonStage : Stage {
    ButtonStage() {
        eng.screenWidth = eng.screenHeight = 100;
        GameObject& cam = Make("Main Camera", nullptr, {0, 0, -10});
        cam.tag = "MainCamera";
        Camera& c = cam.AddComponent<Camera>();
        c.orthographic = true;
        c.orthographicSize = 5;
        events = &Make("EventSystem").AddComponent<ui::EventSystem>();
        GameObject& panel = Make("Panel");
        group = &panel.AddComponent<ui::CanvasGroup>();
        GameObject& control = Make("Control", &panel.transform());
        control.AddComponent<BoxCollider>().size = {2, 2, 1};
        button = &control.AddComponent<ui::Button>();
        receiver = &Make("Receiver").AddComponent<Receiver>();
        button->target = RefTo(receiver->gameObject());
        button->method = "Open";
    }
    // Press at one pixel, release at another, a frame each.
    void Tap(float x0, float y0, float x1, float y1) {
        eng.input.FeedPointer(x0, y0);
        eng.input.FeedButton(0, true);
        eng.Step(kFrame);
        eng.input.FeedPointer(x1, y1);
        eng.input.FeedButton(0, false);
        eng.Step(kFrame);
    }
    ui::EventSystem* events = nullptr;
    ui::CanvasGroup* group = nullptr;
    ui::Button* button = nullptr;
    Receiver* receiver = nullptr;
};

}  // namespace

TEST(UiButton, APressAndReleaseOnItCallsItsMethod) {
    ButtonStage s;
    // Pixel (55, 45) is world (0.5, -0.5), still on the button, so the pointer may move between
    // press and release.
    s.Tap(50, 50, 55, 45);
    EXPECT_EQ(s.receiver->opened, 1);
    // Released elsewhere, or pressed elsewhere and released on it: no call.
    s.Tap(50, 50, 90, 90);
    s.Tap(90, 90, 50, 50);
    EXPECT_EQ(s.receiver->opened, 1);
    // Something nearer the camera catches the ray first.
    GameObject& cover = s.Make("Cover", nullptr, {0, 0, -1});
    // The cover has no button, yet its collider at z = -1 lies before the button's front at -0.5
    // and stops the tap.
    cover.AddComponent<BoxCollider>().size = {4, 4, 0.1f};
    s.Tap(50, 50, 50, 50);
    EXPECT_EQ(s.receiver->opened, 1);
}

// Each case switches one thing off, taps, switches it on and taps again. The second tap shows that
// the switch alone had stopped the first.
TEST(UiButton, NothingReactsWhileItOrItsGroupIsOffOrInputIsSwitchedOff) {
    struct Case {
        const char* what;
        void (*off)(ButtonStage&);
        void (*on)(ButtonStage&);
    };
    const Case cases[] = {
        {"button", [](ButtonStage& s) { s.button->interactable = false; },
         [](ButtonStage& s) { s.button->interactable = true; }},
        {"group not interactable", [](ButtonStage& s) { s.group->interactable = false; },
         [](ButtonStage& s) { s.group->interactable = true; }},
        {"group lets rays through", [](ButtonStage& s) { s.group->blocksRaycasts = false; },
         [](ButtonStage& s) { s.group->blocksRaycasts = true; }},
        {"no current event system", [](ButtonStage&) { ui::EventSystem::setCurrent(nullptr); },
         [](ButtonStage& s) { ui::EventSystem::setCurrent(RefTo(*s.events)); }},
    };
    // All cases share this stage, so each must undo its own change fully and the count must go
    // back to zero before the next.
    ButtonStage s;
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        cs.off(s);
        s.Tap(50, 50, 50, 50);
        EXPECT_EQ(s.receiver->opened, 0);
        cs.on(s);
        s.Tap(50, 50, 50, 50);
        EXPECT_EQ(s.receiver->opened, 1);
        s.receiver->opened = 0;
    }
}
