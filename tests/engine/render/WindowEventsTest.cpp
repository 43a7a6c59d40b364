#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/desktop/WindowEvents.h"
#include "engine/platform/standin/Recorders.h"
#include "tests/engine/components/Stage.h"

using namespace engine;
using engine_test::Near;
using engine_test::Stage;

namespace {

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion = {type, 0, 1, which, 0, x, y, 0, 0};
    } else {
        e.button.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.key.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.text.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

struct PauseRecorder : BehaviourBase<PauseRecorder> {
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
};

// A 100 x 200 window over a running engine.
class WindowEventsTest : public ::testing::Test {
  protected:
    void SetUp() override { events.SetWindowSize(100, 200); }
    void Feed(const std::vector<SDL_Event>& es) {
        for (const SDL_Event& e : es)
            EXPECT_TRUE(events.Handle(e));
        stage.eng.Step(Stage::kFrame);
    }
    const PlatformInput& input() const { return stage.eng.input; }

    Stage stage;
    WindowEvents events{stage.eng};
};

}  // namespace

TEST_F(WindowEventsTest, PointerRowsCountFromTheBottom) {
    Feed({Mouse(SDL_MOUSEMOTION, 10, 20)});
    EXPECT_TRUE(Near(input().mousePosition(), {10, 179, 0}));
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 0, 0)});
    EXPECT_TRUE(Near(input().mousePosition(), {0, 199, 0}));
    Feed({Mouse(SDL_MOUSEBUTTONUP, 99, 199)});
    EXPECT_TRUE(Near(input().mousePosition(), {99, 0, 0}));
}

TEST_F(WindowEventsTest, ButtonsByTheEngineIndex) {
    struct Case {
        Uint8 sdl;
        int index;
    };
    for (const Case& c :
         std::vector<Case>{{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}}) {
        SCOPED_TRACE(c.index);
        Feed({Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, c.sdl)});
        EXPECT_TRUE(input().GetMouseButtonDown(c.index));
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(input().GetMouseButton(other), other == c.index) << other;
        Feed({Mouse(SDL_MOUSEBUTTONUP, 5, 5, c.sdl)});
        EXPECT_TRUE(input().GetMouseButtonUp(c.index));
    }
    // A press and release between two frames still reads as both.
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 5, 5), Mouse(SDL_MOUSEBUTTONUP, 5, 5)});
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    EXPECT_TRUE(input().GetMouseButtonUp(0));
}

TEST_F(WindowEventsTest, TouchesAreFingersNotTheirMouseEchoes) {
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.75f)});
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Near(input().GetTouch(0).position, {25, 49}));
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
    // The first finger is the pointer.
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    EXPECT_TRUE(Near(input().mousePosition(), {25, 49, 0}));

    Feed({Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 7001, 0.3f, 0.75f)});
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_TRUE(Near(input().GetTouch(0).position, {30, 49}));
    EXPECT_EQ(input().GetTouch(1).fingerId, 1);

    // Lifting the first frees its number for the next finger.
    Feed({Finger(SDL_FINGERUP, 7001, 0.3f, 0.75f)});
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    Feed({Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f)});
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Near(input().GetTouch(0).position, {10, 179}));
    EXPECT_EQ(input().GetTouch(1).fingerId, 1);
}

TEST_F(WindowEventsTest, EscapeIsTheBackKey) {
    Feed({Key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_TRUE(input().GetKeyDown(WindowEvents::kBackKey));
    Feed({Key(SDL_KEYDOWN, SDLK_ESCAPE, true)});
    EXPECT_FALSE(input().GetKeyDown(WindowEvents::kBackKey));
    EXPECT_TRUE(input().GetKey(WindowEvents::kBackKey));
    Feed({Key(SDL_KEYUP, SDLK_ESCAPE)});
    EXPECT_TRUE(input().GetKeyUp(WindowEvents::kBackKey));
}

TEST_F(WindowEventsTest, TypingGoesToTheOpenKeyboardSession) {
    Feed({Text("lost")});
    EXPECT_FALSE(events.wantsText());
    auto session = stage.eng.services.keyboard->Open("ab", false);
    EXPECT_TRUE(events.wantsText());
    Feed({Text("c\xC3\xA9"), Key(SDL_KEYDOWN, SDLK_BACKSPACE)});
    EXPECT_EQ(session->text, "abc");
    Feed({Text("d"), Key(SDL_KEYDOWN, SDLK_RETURN)});
    EXPECT_EQ(session->text, "abcd");
    EXPECT_TRUE(session->done);
    EXPECT_FALSE(events.wantsText());
    Feed({Text("e"), Key(SDL_KEYDOWN, SDLK_BACKSPACE)});
    EXPECT_EQ(session->text, "abcd");
}

TEST_F(WindowEventsTest, ClosingEndsAndMinimisingPauses) {
    auto& recorder = stage.Make("Recorder").AddComponent<PauseRecorder>();
    Feed({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_MINIMIZED),
          Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(events.Handle(quit));
    EXPECT_FALSE(events.Handle(Window(SDL_WINDOWEVENT_CLOSE)));
}

TEST_F(WindowEventsTest, TheLeftButtonIsTheFirstFingerSoADragCanTurnTheDoll) {
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)});
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    Feed({Mouse(SDL_MOUSEMOTION, 30, 20)});
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(input().GetTouch(0).deltaPosition.x, 20);
    EXPECT_TRUE(input().GetMouseButton(0));
    Feed({Mouse(SDL_MOUSEBUTTONUP, 30, 20)});
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
    Feed({});
    EXPECT_EQ(input().touchCount(), 0);
    // Other buttons stay buttons.
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT)});
    EXPECT_TRUE(input().GetMouseButtonDown(1));
    EXPECT_EQ(input().touchCount(), 0);
}
