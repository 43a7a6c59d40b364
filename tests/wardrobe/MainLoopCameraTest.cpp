/*
 * Runs the controller's main loop frame by frame and checks which part of it a finger reaches: the
 * item list, the zoom tap or the doll. The interface camera's ray finds list entries and
 * "SpaceForUnzoom", while the doll is found through its own camera, so pixels are worked out with
 * the camera that belongs to the target. A tap only leaves a slot number in camMove, and a later
 * frame starts the move. The list and the space must exist before the main loop starts.
 */
#include <string>

#include "tests/support/CameraRigFixture.h"

using namespace engine;

namespace {

// The controller's main loop driving the list scroll, the zoom tap and the camera moves,
// with an item list on the right of the interface camera's view and "SpaceForUnzoom" on
// its left.
class MainLoopCameraTest : public testing_support::CameraRigFixture {
  protected:
    void SetUp() override {
        CameraRigFixture::SetUp();
        GameObject& list = Make("ItemList");
        list.transform().setPosition({3, 6, 0});
        // The spacing equals the collider height, so the entries touch and a finger on the list
        // has no gaps to fall through. With the list at y 6, entry 0 stands at 7.2 and entry 11 at
        // -12.38.
        for (int i = 0; i < 12; ++i) {
            GameObject& entry = Make("frizura" + std::to_string(i) + "_fin_sk", &list.transform());
            entry.transform().setLocalPosition({0, 1.2f - 1.78f * i, 0});
            entry.AddComponent<BoxCollider>().size = {2, 1.78f, 1};
        }
        items = &list.transform();
        scrolling->lists.hairScrollerHolder = RefTo(list);
        GameObject& space = Make("SpaceForUnzoom");
        space.transform().setPosition({-3, -5, 0});
        space.AddComponent<BoxCollider>().size = {2, 2, 1};
        // Worked out once, which holds as long as neither the interface camera nor the space
        // moves.
        spacePixel = Pixel(*ui, space.transform().position());
        RunMainLoop();
    }
    Transform& cam() { return camGirl->transform(); }
    Vector3 slot(int s) const { return scrolling->stages.camPositions[s]; }
    float LastEntryY() const { return items->GetChild(items->childCount() - 1).position().y; }
    // A press, `held` frames later a release `moved` pixels away.
    void Tap(const Vector3& at, int held = 1, const Vector3& moved = {}) {
        Finger(0, at);
        Frames(held);
        // The move and the lift fall in the same frame, so the distance shows only at the release
        // and there is no frame of dragging.
        Finger(0, at + moved);
        Lift(0);
        Frames(1);
    }

    Transform* items = nullptr;
    Vector3 spacePixel;
};

}  // namespace

TEST_F(MainLoopCameraTest, AFlungListCoastsThenSpringsBackAndRests) {
    const Vector3 from = Pixel(*ui, items->GetChild(2).position());
    Finger(0, from);
    Frames(1);
    // The finger goes up 90 pixels a frame, 360 in all, and is lifted while the list is still
    // moving.
    for (int i = 1; i <= 4; ++i) {
        Finger(0, from + Vector3{0, 90.0f * i, 0});
        Frames(1);
    }
    ASSERT_GT(items->position().y, 6);
    Lift(0);
    Frames(1);
    const float letGo = items->position().y;
    Frames(1);
    EXPECT_GT(items->position().y, letGo) << "it coasts";
    int frames = 0;
    // The loop ends when the spring back clears clicked; the cap keeps a list that never turns
    // from hanging the test.
    while (scrolling->gesture.clicked && frames < 200) {
        Frames(1);
        ++frames;
    }
    ASSERT_FALSE(scrolling->gesture.clicked) << "it springs back from its bottom bound";
    // A negative force moves the list down again, against the fling.
    EXPECT_LT(scrolling->gesture.force, 0);
    // Ten seconds at 1/30 s a frame, enough for the spring to settle before the rest position is
    // read.
    Frames(300);
    const float rest = items->position().y;
    Frames(30);
    EXPECT_NEAR(items->position().y, rest, 1e-3f);
    EXPECT_GT(rest, 5);
    // The last entry hangs 18.38 below the list's origin, so this keeps the resting list under y
    // 12.88.
    EXPECT_LT(LastEntryY(), -5.5f);
}

TEST_F(MainLoopCameraTest, AQuickTapOnTheSpaceBehindTheDollZoomsOutAndBack) {
    // The camera, curCamPos and lastPosition must agree, because the way back uses the last two.
    cam().setPosition(slot(0));
    scrolling->stages.curCamPos = slot(0);
    scrolling->stages.lastPosition = 0;
    Tap(spacePixel);
    EXPECT_TRUE(scrolling->stages.zoomedOutOnClick);
    EXPECT_EQ(scrolling->stages.camMove, 7);
    // The next late update starts the move; 12 frames on the camera stands there.
    Frames(12);
    // The first of these frames blends by 0, so 12 frames make only 11 real steps and the
    // thirteenth arrives.
    EXPECT_NE(cam().position(), slot(7));
    Frames(1);
    EXPECT_EQ(cam().position(), slot(7));
    // Slot 7 is a whole body view and is not remembered, so the second tap still knows where to
    // return.
    EXPECT_EQ(scrolling->stages.lastPosition, 0);
    Tap(spacePixel);
    EXPECT_FALSE(scrolling->stages.zoomedOutOnClick);
    Frames(13);
    EXPECT_EQ(cam().position(), slot(0));
    EXPECT_EQ(scrolling->stages.curCamPos, slot(0));
}

TEST_F(MainLoopCameraTest, OnlyAShortStillTapZooms) {
    struct Case {
        int held;  // frames of 1/30 s
        Vector3 moved;
        bool zooms;
    };
    // At 1/30 s a frame, 5 frames are about 0.17 s and still a tap, 7 are about 0.23 s and too
    // long. The distance limit is exclusive and holds along x and y in either direction: 49 pixels
    // zoom, 50 do not.
    const Case cases[] = {{1, {}, true},          {5, {}, true},          {7, {}, false},
                          {1, {49, 0, 0}, true},  {1, {50, 0, 0}, false}, {1, {0, 49, 0}, true},
                          {1, {0, -50, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " frames, moved " + std::to_string(c.moved.x) + ", " +
                     std::to_string(c.moved.y));
        cam().setPosition(slot(0));
        // Cleared so that each case tries to zoom out; a value left true would make the tap zoom
        // back in.
        scrolling->stages.zoomedOutOnClick = false;
        Tap(spacePixel, c.held, c.moved);
        EXPECT_EQ(scrolling->stages.zoomedOutOnClick, c.zooms);
        // Drops the request and any running move, so the next case does not begin with the camera
        // under way.
        scrolling->stages.camMove = -1;
        scrolling->StopCoroutine("moveCamera");
    }
}

// The finger that turns the doll may wander over a list; the list stays where it is, also
// after the finger lifts.
TEST_F(MainLoopCameraTest, ADragThatStartsOnTheDollTurnsItAndScrollsNoList) {
    // The start uses the doll's camera and the goal the interface camera, since each target is
    // seen by a different one.
    const Vector3 onDoll = Pixel(*girlCamera, doll->transform().position());
    const Vector3 overList = Pixel(*ui, items->GetChild(3).position());
    // Guards the set-up: the press must hit the doll and nothing of the interface, or the test
    // would prove nothing.
    ASSERT_EQ(camGirl->RaycastFunction(onDoll), "Doll_Holder");
    ASSERT_EQ(scrolling->RaycastFunction(onDoll), "");
    const float listY = items->position().y;
    Finger(0, onDoll);
    Frames(1);
    for (float t : {0.5f, 1.0f}) {
        Finger(0, onDoll + (overList - onDoll) * t);
        Frames(1);
    }
    // Another 60 pixels upwards while over the list, which is the motion that would scroll it.
    Finger(0, overList + Vector3{0, 60, 0});
    Frames(1);
    EXPECT_EQ(scrolling->gesture.sideMenuButtonIndex, 1) << "the finger is over the item list";
    EXPECT_GT(Quaternion::Angle(doll->transform().rotation(), Quaternion::identity()), 10);
    EXPECT_EQ(items->position().y, listY);
    Lift(0);
    // Ten frames without a finger would show any coasting built up during the drag.
    Frames(10);
    EXPECT_EQ(items->position().y, listY);
}
