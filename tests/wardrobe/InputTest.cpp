/*
 * Checks the input gate, which passes pointer, touch and key input on while open and hides it
 * while blocked. Blocking also disables the current event system, and unblocking enables it again.
 * Releases of Back are counted by the GetKeyUp query while the gate is blocked, and a count of
 * five or more opens it. Input is fed to the engine first, then a frame runs, and only then are
 * state and queries read.
 */
#include "engine/input/KeyCodes.h"
#include "game/wardrobe/Input.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using game::Input;

namespace {

class InputTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first, since Make and Frames work on the engine it prepares.
        EngineFixture::SetUp();
        GameObject& es = Make("EventSystem");
        events = &es.AddComponent<ui::EventSystem>();
        Make("gate").AddComponent<Input>();
        Frames(1);
    }

    // One frame in which the Back key goes down and up.
    bool ReleaseBack() {
        engine.input.FeedKey(engine::KeyCode::Back, true);
        engine.input.FeedKey(engine::KeyCode::Back, false);
        Frames(1);
        // The query is what counts the release while blocked, so running the frame alone would not
        // add to the count. The result is true only when the gate was open at the call.
        return Input::GetKeyUp(engine::KeyCode::Back);
    }

    ui::EventSystem* events = nullptr;
};

}  // namespace

TEST_F(InputTest, BlockedQueriesReportNothing) {
    engine.input.FeedPointer(100, 200);
    engine.input.FeedButton(0, true);
    engine.input.FeedTouch(1, 50, 60);
    engine.input.acceleration = {0, -1, 0};
    Input::TurnOffUserInteraction();
    Frames(1);
    // A blocked pointer is reported at the fixed position outsite, not at its last place.
    EXPECT_EQ(Input::state().mousePosition, Input::outsite);
    EXPECT_EQ(Input::state().touchCount, 0);
    // There is no array while blocked, so touchCount must be looked at before touches is indexed.
    EXPECT_EQ(Input::state().touches, nullptr);
    // Acceleration is not held back by the gate.
    EXPECT_EQ(Input::state().acceleration, Vector3(0, -1, 0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // Any index, even with no finger there.
    Touch t = Input::GetTouch(5);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.position, Vector2(0, 0));
    EXPECT_FALSE(events->enabled());

    Input::TurnOnUserInteraction();
    Frames(1);
    EXPECT_EQ(Input::state().mousePosition, Vector3(100, 200, 0));
    EXPECT_EQ(Input::state().touchCount, 1);
    // The button and the finger were never released, so they show again without being fed anew.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(events->enabled());
    EXPECT_EQ(ui::EventSystem::current().get(), events);
}

TEST_F(InputTest, TheFifthReleaseOfBackUnblocks) {
    Input::TurnOffUserInteraction();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(ReleaseBack()) << i;
        EXPECT_TRUE(Input::state().overRideNeeded) << i;
    }
    // The release that opens the gate is itself still reported as false; the sixth is the first
    // one a caller sees.
    EXPECT_FALSE(ReleaseBack());
    EXPECT_FALSE(Input::state().overRideNeeded);
    EXPECT_TRUE(ReleaseBack());
}

TEST_F(InputTest, AStaleCountOfFiveUnblocksAtOnce) {
    Input::TurnOffUserInteraction();
    for (int i = 0; i < 5; ++i)
        ReleaseBack();
    ASSERT_FALSE(Input::state().overRideNeeded);
    // Blocked again before any open query cleared the count.
    Input::TurnOffUserInteraction();
    // No key is fed in this frame: the query finds the old count of five and opens the gate by
    // itself.
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(engine::KeyCode::Back));
    EXPECT_FALSE(Input::state().overRideNeeded);
}

// The count is compared as five or more, not as exactly five, so six opens the gate too.
TEST_F(InputTest, AStaleCountOfFivePlusAReleaseStillUnblocks) {
    Input::TurnOffUserInteraction();
    for (int i = 0; i < 5; ++i)
        ReleaseBack();
    Input::TurnOffUserInteraction();
    // The first blocked call counts a release and finds six.
    EXPECT_FALSE(ReleaseBack());
    EXPECT_FALSE(Input::state().overRideNeeded);
}

TEST_F(InputTest, BlockAndUnblockTrackTheCurrentEventSystem) {
    // Unblocking while open changes nothing.
    Input::TurnOnUserInteraction();
    EXPECT_TRUE(events->enabled());
    Input::TurnOffUserInteraction();
    GameObject& other = Make("Other");
    auto& second = other.AddComponent<ui::EventSystem>();
    ui::EventSystem::setCurrent(RefTo(second));
    // Blocking twice records the one current at the second call.
    Input::TurnOffUserInteraction();
    // Unblocking enables the system recorded last, so the second must be the one switched off
    // here.
    EXPECT_FALSE(second.enabled());
    Input::TurnOnUserInteraction();
    EXPECT_TRUE(second.enabled());
    EXPECT_EQ(ui::EventSystem::current().get(), &second);
}

TEST_F(InputTest, WithNoEventSystemUnblockingOnlyClearsTheFlag) {
    Destroy(events->gameObject());
    Frames(1);
    // Leaves the gate nothing to record. The events pointer must not be used after the Destroy
    // above.
    ui::EventSystem::setCurrent(nullptr);
    Input::TurnOffUserInteraction();
    EXPECT_FALSE(Input::state().last);
    Input::TurnOnUserInteraction();
    EXPECT_FALSE(Input::state().overRideNeeded);
    // Unblocking must not set a current system when none was recorded.
    EXPECT_FALSE(ui::EventSystem::current());
}
