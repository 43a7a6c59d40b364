/*
 * Feeds made-up SDL events to the window's event handler and checks what the engine's input
 * reports: pointer, buttons, touches, keys, typed text and pauses. The fixture hands over a batch,
 * begins a frame and steps the engine, so expectations read the state of that one frame. An empty
 * batch still runs a frame, which lets a touch go away or a pinch move on. Window rows count down
 * from the top and screen rows up from the bottom, so on a 200-row screen row y reads as 199 - y.
 * The Letterbox test needs no engine and checks the fitting arithmetic alone.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/desktop/Letterbox.h"
#include "engine/desktop/MouseFingers.h"
#include "engine/desktop/WindowEvents.h"
#include "engine/input/KeyCodes.h"
#include "engine/platform/standin/Recorders.h"
#include "tests/engine/components/Stage.h"
#include "tests/engine/render/SdlEvents.h"

using namespace engine;
using engine_test::Near;
using engine_test::Stage;
using namespace engine_test;

namespace {

// Keeps the pause calls in order, so a test sees repeated calls as well as the last state.
struct PauseRecorder : BehaviourBase<PauseRecorder> {
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
};

// A 100 x 200 window over a running engine.
class WindowEventsTest : public ::testing::Test {
  protected:
    // Window and screen start at the same size, so positions map one to one, apart from the
    // flipped rows, until a test resizes.
    void SetUp() override { events.SetView(100, 200, 100, 200); }
    // Runs one frame on the given events. Handle returns false for an event that ends the game, so
    // quit and close events can't go through here.
    void Feed(const std::vector<SDL_Event>& es) {
        for (const SDL_Event& e : es)
            EXPECT_TRUE(events.Handle(e));
        // The order matters: the events are gathered first, BeginFrame comes after the whole
        // batch, and Step then runs the engine on that frame's input.
        events.BeginFrame();
        stage.eng.Step(Stage::kFrame);
    }
    const PlatformInput& input() const { return stage.eng.input; }

    // Declared before events, which is built from stage.eng: members are built in this order and
    // destroyed in reverse.
    Stage stage;
    WindowEvents events{stage.eng};
};

}  // namespace

TEST_F(WindowEventsTest, PointerRowsCountFromTheBottom) {
    Feed({Mouse(SDL_MOUSEMOTION, 10, 20)});
    // Row 20 from the top is 199 - 20 = 179 from the bottom.
    EXPECT_TRUE(Near(input().mousePosition(), {10, 179, 0}));
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 0, 0)});
    // Button events carry a position too and move the pointer without a motion event.
    EXPECT_TRUE(Near(input().mousePosition(), {0, 199, 0}));
    Feed({Mouse(SDL_MOUSEBUTTONUP, 99, 199)});
    EXPECT_TRUE(Near(input().mousePosition(), {99, 0, 0}));
}

TEST_F(WindowEventsTest, ButtonsByTheEngineIndex) {
    // As the game has it where it takes one finger only: the right button stays a button.
    stage.eng.input.multiTouchEnabled = false;
    // SDL numbers the middle button 2 and the right one 3, while the engine has right as 1 and
    // middle as 2, so the index can't be had by subtracting one.
    struct Case {
        Uint8 sdl;
        int index;
    };
    for (const Case& c :
         std::vector<Case>{{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}}) {
        SCOPED_TRACE(c.index);
        Feed({Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, c.sdl)});
        EXPECT_TRUE(input().GetMouseButtonDown(c.index));
        // The other two buttons are checked as well, so a press that leaks to a second index
        // fails.
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(input().GetMouseButton(other), other == c.index) << other;
        Feed({Mouse(SDL_MOUSEBUTTONUP, 5, 5, c.sdl)});
        EXPECT_TRUE(input().GetMouseButtonUp(c.index));
    }
    // A press and release between two frames still reads as both.
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE),
          Mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_MIDDLE)});
    EXPECT_TRUE(input().GetMouseButtonDown(2));
    EXPECT_TRUE(input().GetMouseButtonUp(2));
    // The left button's finger, like a touch, stays down for a frame: a press, then a release.
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 5, 5), Mouse(SDL_MOUSEBUTTONUP, 5, 5)});
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    EXPECT_FALSE(input().GetMouseButtonUp(0));
    // No new event: the release held back from the frame before comes out now.
    Feed({});
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(WindowEventsTest, TouchesAreFingersNotTheirMouseEchoes) {
    // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch. It is accepted but must
    // add no finger, or the touch would count twice.
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.75f)});
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).fingerId, 0);
    // Finger positions are fractions of the window: 0.25 * 100 is column 25, and 0.75 * 200 is row
    // 150, which is 199 - 150 = 49 from the bottom.
    EXPECT_TRUE(Near(input().GetTouch(0).position, {25, 49}));
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
    // The first finger is the pointer.
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    EXPECT_TRUE(Near(input().mousePosition(), {25, 49, 0}));

    // The SDL ids 7001 and 42 are arbitrary. The engine numbers fingers from 0 in the order they
    // land.
    Feed({Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 7001, 0.3f, 0.75f)});
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_TRUE(Near(input().GetTouch(0).position, {30, 49}));
    EXPECT_EQ(input().GetTouch(1).fingerId, 1);

    // Lifting the first frees its number for the next finger.
    Feed({Finger(SDL_FINGERUP, 7001, 0.3f, 0.75f)});
    // A lifted finger is still listed for one frame with the phase Ended, so index 0 is valid
    // here.
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    Feed({Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f)});
    // The lifted finger is gone by now, so the count is the finger that stayed and the new one.
    ASSERT_EQ(input().touchCount(), 2);
    // The new finger takes the free number 0 and is listed first, while the one that stayed down
    // keeps number 1.
    EXPECT_EQ(input().GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Near(input().GetTouch(0).position, {10, 179}));
    EXPECT_EQ(input().GetTouch(1).fingerId, 1);
}

TEST_F(WindowEventsTest, EscapeIsTheBackKey) {
    Feed({Key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_TRUE(input().GetKeyDown(KeyCode::Back));
    // A second key-down with no key-up between them keeps the key held but is not a new press.
    Feed({Key(SDL_KEYDOWN, SDLK_ESCAPE, true)});
    EXPECT_FALSE(input().GetKeyDown(KeyCode::Back));
    EXPECT_TRUE(input().GetKey(KeyCode::Back));
    Feed({Key(SDL_KEYUP, SDLK_ESCAPE)});
    EXPECT_TRUE(input().GetKeyUp(KeyCode::Back));
}

TEST_F(WindowEventsTest, TypingGoesToTheOpenKeyboardSession) {
    // With no session open the text is dropped, not kept for later: the session below starts from
    // "ab" alone.
    Feed({Text("lost")});
    EXPECT_FALSE(events.wantsText());
    auto session = stage.eng.services.keyboard->Open("ab", false);
    EXPECT_TRUE(events.wantsText());
    // The bytes C3 A9 are one letter in UTF-8. Backspace has to take both, so "ab" plus the two
    // typed letters goes back to "abc"; taking one byte would leave a broken letter.
    Feed({Text("c\xC3\xA9"), Key(SDL_KEYDOWN, SDLK_BACKSPACE)});
    EXPECT_EQ(session->text, "abc");
    // Events in a batch apply in order: "d" is added before Return finishes the session.
    Feed({Text("d"), Key(SDL_KEYDOWN, SDLK_RETURN)});
    EXPECT_EQ(session->text, "abcd");
    EXPECT_TRUE(session->done);
    EXPECT_FALSE(events.wantsText());
    // A finished session keeps its text, whatever is typed or deleted afterwards.
    Feed({Text("e"), Key(SDL_KEYDOWN, SDLK_BACKSPACE)});
    EXPECT_EQ(session->text, "abcd");
}

TEST_F(WindowEventsTest, ClosingEndsAndMinimisingPauses) {
    auto& recorder = stage.Make("Recorder").AddComponent<PauseRecorder>();
    // Each event comes twice, but only a change of state may reach the game: one pause and one
    // resume.
    Feed({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_MINIMIZED),
          Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Handle is called directly because false, the sign to end the game, is the wanted answer
    // here.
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
    // From column 10 to column 30 in one frame gives a delta of 20.
    EXPECT_FLOAT_EQ(input().GetTouch(0).deltaPosition.x, 20);
    EXPECT_TRUE(input().GetMouseButton(0));
    Feed({Mouse(SDL_MOUSEBUTTONUP, 30, 20)});
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch was listed in the frame of the release and is dropped in this one.
    Feed({});
    EXPECT_EQ(input().touchCount(), 0);
    // Other buttons stay buttons.
    stage.eng.input.multiTouchEnabled = false;
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT)});
    EXPECT_TRUE(input().GetMouseButtonDown(1));
    EXPECT_EQ(input().touchCount(), 0);
}

TEST(Letterbox, FitsTheScreenWholeAndCentredWithBars) {
    struct Case {
        const char* what;
        int windowWidth, windowHeight;
        int x, y, width, height;
    };
    // The scale is the smaller of the two ratios and the space left over is halved. For 1920 x
    // 1920 the ratios are about 3.6 and 2, so the picture is 1080 x 1920 and x is (1920 - 1080) /
    // 2 = 420.
    const Case cases[] = {
        {"as big", 540, 960, 0, 0, 540, 960},
        {"wider: bars left and right", 1000, 960, 230, 0, 540, 960},
        {"taller: bars above and below", 540, 1200, 0, 120, 540, 960},
        {"half the size", 270, 480, 0, 0, 270, 480},
        {"twice as high and wider", 1920, 1920, 420, 0, 1080, 1920},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Letterbox b = Letterbox::Fit(540, 960, c.windowWidth, c.windowHeight);
        EXPECT_EQ((std::vector<int>{b.x, b.y, b.width, b.height}),
                  (std::vector<int>{c.x, c.y, c.width, c.height}));
        // The shown picture's corners are the screen's corners, to within the window pixel's
        // size; rows count from the bottom.
        const float slack = 540.0f / static_cast<float>(c.width);
        // The top left corner of the picture is the last row, 959, as rows count from the bottom.
        EXPECT_TRUE(Near(b.ToFrame(c.x, c.y), {0, 959}, slack));
        EXPECT_TRUE(Near(b.ToFrame(c.x + c.width - 1, c.y + c.height - 1), {539, 0}, slack));
        // A point in a bar goes to the nearest edge.
        EXPECT_TRUE(Near(b.ToFrame(0, c.windowHeight - 1), {0, 0}, slack));
    }
}

TEST_F(WindowEventsTest, AResizedWindowMapsThePointerBackToTheScreen) {
    // The 100 x 200 screen in a 300 x 400 window: twice the size, 50-pixel bars at the sides.
    Feed({Resized(300, 400), Mouse(SDL_MOUSEMOTION, 151, 3)});
    // The scale is the smaller of 300 / 100 and 400 / 200, so 2. The picture is 200 wide and (300
    // - 200) / 2 = 50 is left at each side.
    EXPECT_EQ(events.view().x, 50);
    EXPECT_EQ(events.view().width, 200);
    // (151 - 50) / 2 falls in column 50, and 3 / 2 falls in row 1 from the top, which is 198 from
    // the bottom.
    EXPECT_TRUE(Near(input().mousePosition(), {50, 198, 0}));
    // Column 10 lies in the left bar, so the press goes to column 0, the nearest edge.
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 399)});
    EXPECT_TRUE(Near(input().GetTouch(0).position, {0, 0}));
    Feed({Mouse(SDL_MOUSEBUTTONUP, 10, 399)});
    // Touches are placed over the whole window too.
    Feed({Finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f)});
    // 0.5 of 300 is 150, less the bar of 50 and halved is 50. 0.25 of 400 is 100, halved is 50,
    // which is 149 from the bottom.
    EXPECT_TRUE(Near(input().GetTouch(0).position, {50, 149}));
}

// Where the game takes two fingers, a right-button drag is two fingers landing together and
// moving as one, the second a little to the right (left near the right edge).
TEST_F(WindowEventsTest, ARightDragIsATwoFingerPan) {
    events.SetView(540, 960, 540, 960);
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 100, 300, SDL_BUTTON_RIGHT)});
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_TRUE(input().GetMouseButtonDown(0)) << "the pan starts on the pointer's press";
    // The right button becomes fingers here and must not be reported as a button as well.
    EXPECT_FALSE(input().GetMouseButton(1));
    // 959 - 300 = 659 on the 960-row screen.
    EXPECT_TRUE(Near(input().GetTouch(0).position, {100, 659}));
    EXPECT_TRUE(Near(input().GetTouch(1).position, {100 + MouseFingers::kPanGap, 659}));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(input().GetTouch(i).phase, TouchPhase::Began);

    Feed({Mouse(SDL_MOUSEMOTION, 130, 280)});
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(input().GetTouch(i).phase, TouchPhase::Moved);
        // Equal deltas keep the gap fixed, so this can't read as a pinch. Going from row 300 up to
        // row 280 is +20, as rows count from the bottom.
        EXPECT_TRUE(Near(input().GetTouch(i).deltaPosition, {30, 20}));
    }
    EXPECT_TRUE(Near(input().mousePosition(), {130, 679, 0}));
    // The left button does nothing meanwhile.
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 130, 280), Mouse(SDL_MOUSEBUTTONUP, 130, 280)});
    // The pan's first finger holds the pointer down, so a left click in the middle must not
    // release it.
    EXPECT_FALSE(input().GetMouseButtonUp(0));

    Feed({Mouse(SDL_MOUSEBUTTONUP, 130, 280, SDL_BUTTON_RIGHT)});
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(input().GetTouch(i).phase, TouchPhase::Ended);
    Feed({});
    EXPECT_EQ(input().touchCount(), 0);

    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 500, 300, SDL_BUTTON_RIGHT)});
    // Near the right edge the second finger goes to the left of the first, so the gap is
    // subtracted.
    EXPECT_TRUE(Near(input().GetTouch(1).position, {500 - MouseFingers::kPanGap, 659}));
}

// The wheel's notch: finger 0 lands, then finger 1, then both move apart (or together) for a
// few frames, then they rest and lift.
TEST_F(WindowEventsTest, AWheelNotchIsAPinchAboutThePointer) {
    struct Case {
        const char* what;
        SDL_Event wheel;
        // How much the distance between the fingers changes in each moving frame, in screen
        // pixels.
        float gapChange;
    };
    const Case cases[] = {
        {"away from the player opens", Wheel(1), 10},
        {"towards the player closes", Wheel(-1), -10},
        {"a flipped wheel reads the other way", Wheel(-1, true), 10},
    };
    events.SetView(540, 960, 540, 960);
    // Reads the live touches, so it needs both fingers down. Finger 1 is to the right, so opening
    // makes it grow.
    auto gap = [&] { return input().GetTouch(1).position.x - input().GetTouch(0).position.x; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The motion goes first in the batch, so the pointer is already in place when the wheel
        // turns.
        Feed({Mouse(SDL_MOUSEMOTION, 270, 400), c.wheel});
        ASSERT_EQ(input().touchCount(), 1);
        EXPECT_TRUE(input().GetMouseButtonDown(0));
        EXPECT_EQ(input().GetAxis(PlatformInput::kScrollWheel), 0) << "a pinch is no scroll";
        Feed({});
        ASSERT_EQ(input().touchCount(), 2);
        EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::Began);
        // About the pointer.
        EXPECT_FLOAT_EQ((input().GetTouch(0).position.x + input().GetTouch(1).position.x) / 2, 270);
        EXPECT_FLOAT_EQ(input().GetTouch(0).position.y, 559);
        for (int frame = 0; frame < MouseFingers::kFramesPerNotch; ++frame) {
            // Taken before the frame runs, so the check below sees one frame's change and not the
            // whole notch.
            const float before = gap();
            Feed({});
            ASSERT_EQ(input().touchCount(), 2);
            EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
            EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::Moved);
            EXPECT_FLOAT_EQ(gap() - before, c.gapChange);
        }
        for (int frame = 0; frame < MouseFingers::kPinchHold; ++frame) {
            Feed({});
            // The last frame of the hold is the one that lifts: with a hold of 3 there would be
            // two resting frames and then the end.
            EXPECT_EQ(input().GetTouch(0).phase, frame + 1 < MouseFingers::kPinchHold
                                                     ? TouchPhase::Stationary
                                                     : TouchPhase::Ended);
        }
        EXPECT_TRUE(input().GetMouseButtonUp(0));
        Feed({});
        EXPECT_EQ(input().touchCount(), 0);
    }
    // Where the game takes one finger, the wheel lays no finger: it turns the scroll wheel for
    // the next frame, a frame's notches summed.
    stage.eng.input.multiTouchEnabled = false;
    Feed({Wheel(1), Wheel(-1, true)});
    // One notch forward and one backward on a flipped wheel both count as forward, so they add up
    // to two and don't cancel.
    EXPECT_FLOAT_EQ(input().GetAxis(PlatformInput::kScrollWheel), 2 * PlatformInput::kWheelNotch);
    Feed({});
    // The axis holds for one frame and then falls back to 0 without another event.
    EXPECT_EQ(input().GetAxis(PlatformInput::kScrollWheel), 0);
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(WindowEventsTest, APinchKeepsItsFingersOnTheScreen) {
    events.SetView(540, 960, 540, 960);
    for (int direction : {1, -1}) {
        SCOPED_TRACE(direction);
        Feed({Mouse(SDL_MOUSEMOTION, 530, 400)});
        // A wheel that keeps turning, near the right edge.
        int landings = 0;
        // A notch comes on every third of the first 90 frames, 30 in all. The last 60 frames give
        // the fingers time to finish and lift.
        for (int frame = 0; frame < 150; ++frame) {
            Feed({Wheel(frame < 90 && frame % 3 == 0 ? direction : 0)});
            for (const Touch& t : input().touches()) {
                EXPECT_GE(t.position.x, 0);
                EXPECT_LE(t.position.x, 539);
                // Adds 1 for each finger that lands in this frame. A single pinch gives 2, so more
                // than 2 means the fingers landed again.
                landings += t.phase == TouchPhase::Began;
            }
        }
        // Out of room, the fingers lift and land again for the notches still to come.
        EXPECT_GT(landings, 2);
        EXPECT_EQ(input().touchCount(), 0);
    }
}
