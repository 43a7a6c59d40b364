/*
 * Calls MoveScroll directly on holders of a chosen length and height, with no taps or main loop
 * involved. The first test runs one frame per table row and compares the distance moved, the force
 * left and the click flag. The second runs hundreds of frames on lists of different spans to see
 * which come to rest. Both steer the scroller through its shared gesture state, so index and force
 * must be set before the call.
 */
#include <string>

#include "tests/support/CameraRigFixture.h"

using namespace engine;

namespace {

class MoveScrollTest : public testing_support::CameraRigFixture {};

struct ScrollCase {
    const char* what;
    int entries;
    int index;  // sideMenuButtonIndex
    float y, lastY, force;
    // In free motion the list moves by half the force and keeps 92% of it: 3 moves it 1.5 and
    // leaves 2.76. Below 0.06 it moves by a hundredth, so 0.059 gives 0.00059. In the spring rows
    // the step is 0.075 and 0.1425 is left, whatever the force was.
    float moved, forceAfter;
    bool stillClicked;
};

// One frame of list motion from a given place and impulse.
const ScrollCase kScrollCases[] = {
    {"six entries never move", 6, 1, 0, -20, 3, 0, 3, true},
    {"seven entries coast", 7, 1, 6, -20, 3, 1.5f, 2.76f, true},
    {"item list springs up at its top bound", 7, 1, 4.75f, -20, 0.5f, 0.075f, 0.1425f, false},
    {"item list just above its top bound", 7, 1, 4.75f, -20, 0.52f, 0.26f, 0.4784f, true},
    {"hair colours use the higher bound", 7, 7, 6, -20, 0, 0.075f, 0.1425f, false},
    {"shoe colours use the higher bound", 7, 11, 7.75f, -20, 0.5f, 0.075f, 0.1425f, false},
    {"accessory strip uses the lower bound", 7, 6, 6, -20, 0, 0, 0, true},
    {"make-up uses the lower bound", 7, 12, 6, -20, 0, 0, 0, true},
    {"last entry at -5.5 springs down", 7, 1, 10, -5.5f, 0, -0.075f, -0.1425f, false},
    {"last entry reaching -5.5 springs down", 7, 1, 10, -5.75f, 0.5f, -0.075f, -0.1425f, false},
    {"last entry just short of -5.5", 7, 1, 10, -5.75f, 0.49f, 0.245f, 0.4508f, true},
    {"small impulse creeps", 7, 1, 6, -20, 0.059f, 0.00059f, 0.05428f, true},
    {"small downward impulse creeps", 7, 1, 6, -20, -0.059f, -0.00059f, -0.05428f, true},
    {"impulse of 0.06 moves by half", 7, 1, 6, -20, 0.06f, 0.03f, 0.0552f, true},
    {"downward impulse of 0.06 moves by half", 7, 1, 6, -20, -0.06f, -0.03f, -0.0552f, true},
};

}  // namespace

TEST_F(MoveScrollTest, OneFrameOfListMotion) {
    for (const ScrollCase& c : kScrollCases) {
        SCOPED_TRACE(c.what);
        GameObject& list = MakeHolder(c.what, c.entries, c.y, c.lastY);
        scrolling->gesture.sideMenuButtonIndex = c.index;
        scrolling->gesture.force = c.force;
        scrolling->gesture.clicked = true;
        scrolling->MoveScroll(list);
        EXPECT_NEAR(list.transform().position().y - c.y, c.moved, 1e-5f);
        EXPECT_NEAR(scrolling->gesture.force, c.forceAfter, 1e-6f);
        EXPECT_EQ(scrolling->gesture.clicked, c.stillClicked);
        EXPECT_FLOAT_EQ(list.transform().position().x, 0);
    }
}

// A list shorter than the distance between its bounds, plus what it coasts past a bound
// after springing back, never comes to rest.
TEST_F(MoveScrollTest, OnlyListsLongEnoughComeToRest) {
    struct Case {
        int index;
        float span;  // holder height above its last entry
        bool settles;
    };
    const Case cases[] = {{1, 10.5f, false}, {1, 11.0f, false}, {1, 11.2f, true}, {13, 11.2f, true},
                          {8, 11.2f, false}, {8, 14.0f, false}, {8, 14.2f, true}, {7, 14.2f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + ", span " + std::to_string(c.span));
        // The bounds lie 5 + 5.5 = 10.5 apart, or 13.5 for indices 7 to 11. Half a unit more still
        // bounces (11.0, 14.0), while 0.7 more rests (11.2, 14.2).
        const float top = c.index >= 7 && c.index <= 11 ? 8.0f : 5.0f;
        // Dragged down past its top bound and let go.
        GameObject& list = MakeHolder("list", 9, top - 2, top - 2 - c.span);
        scrolling->gesture.sideMenuButtonIndex = c.index;
        scrolling->gesture.force = 0;
        // Lets the starting motion die out, so the count below sees only lasting bouncing.
        for (int i = 0; i < 600; ++i)
            scrolling->MoveScroll(list);
        int springs = 0;
        for (int i = 0; i < 300; ++i) {
            // Set again each frame, because a spring-back shows only as this flag being cleared.
            scrolling->gesture.clicked = true;
            scrolling->MoveScroll(list);
            springs += scrolling->gesture.clicked ? 0 : 1;
        }
        EXPECT_EQ(springs == 0, c.settles) << springs << " spring-backs";
        Destroy(list);
        Frames(1);
    }
}
