/*
 * Checks the camera moves between numbered slots, the turn of the doll that goes with some of
 * them, and the toggle between a framing and the whole body view. A request is a slot number in
 * camMove; moveCameraUpdate takes it, resets it to -1 and starts the "moveCamera" routine, which
 * later frames advance. curCamPos changes when a move makes its final placement, so the tests use
 * it to tell arrival. Cases share one rig, so they set every value they depend on and stop a
 * routine they leave unfinished.
 */
#include <string>

#include "tests/support/CameraRigFixture.h"

using namespace engine;

namespace {

class CameraMoveTest : public testing_support::CameraRigFixture {
  protected:
    Transform& cam() { return camGirl->transform(); }
    // The index must be a real slot. The out of range numbers -1 and 14 go only to Request.
    Vector3 slot(int s) const { return scrolling->stages.camPositions[s]; }
    // Calls the update directly instead of waiting for a frame, so the routine's first step has
    // already run on return.
    void Request(int s) {
        scrolling->stages.camMove = s;
        scrolling->stages.moveCameraUpdate();
    }
    float DollYaw() const { return doll->transform().eulerAngles().y; }
    // Some slots turn the doll only while this strip is active.
    void OpenStrip(bool open) { scrolling->lists.accScrollerHolder->SetActive(open); }
};

}  // namespace

// Fifty steps of 0.02 add up to just under 1 in 32-bit floats, so a turn takes a 51st frame.
TEST_F(CameraMoveTest, MovesTakeTheirFrameCounts) {
    struct Case {
        int slot;
        bool stripOpen;
        int frames;
        float yaw;  // the doll's turn at the end, as read back
    };
    // With the strip open, slots 9 and 11 turn the doll to 255 and slot 8 to 0. With it closed,
    // slot 9 leaves the yaw at 100 and ends after 12 frames; slot 0 does not turn the doll even
    // with the strip open.
    const Case cases[] = {{9, true, 51, 255},  {11, true, 51, 255}, {8, true, 51, 0},
                          {9, false, 12, 100}, {0, true, 12, 100},  {3, false, 12, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + (c.stripOpen ? " strip open" : ""));
        cam().setPosition(slot(6));
        doll->transform().setRotation(Quaternion::Euler(0, 100, 0));
        // Cleared so that a value left by the previous case cannot pass for an arrival.
        scrolling->stages.curCamPos = {};
        OpenStrip(c.stripOpen);
        Request(c.slot);
        // The first frame of a move blends by 0.
        EXPECT_EQ(cam().position(), slot(6));
        int frames = 0;
        Vector3 at12;
        // The cap of 200 lets a move that never arrives fail the count below instead of hanging
        // the test.
        while (scrolling->stages.curCamPos != slot(c.slot) && frames < 200) {
            Frames(1);
            if (++frames == 12)
                at12 = cam().position();
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(at12, slot(c.slot)) << "the camera is there after 12 frames either way";
        EXPECT_EQ(cam().position(), slot(c.slot));
        EXPECT_NEAR(DollYaw(), c.yaw, 0.01f);
    }
}

TEST_F(CameraMoveTest, ANewRequestRestartsFromWhereTheCameraStands) {
    cam().setPosition(slot(6));
    Request(0);
    Frames(5);
    const Vector3 midway = cam().position();
    // These two guards make sure the move was caught between its ends; otherwise the restart could
    // not be told from a fresh start.
    ASSERT_NE(midway, slot(6));
    ASSERT_NE(midway, slot(0));
    Request(4);
    EXPECT_EQ(cam().position(), midway);
    Frames(1);
    // At 0.09 a frame, 11 frames give 0.99 and the twelfth passes 1, which agrees with the 12
    // frames of a move without a turn.
    EXPECT_EQ(cam().position(), Vector3::Lerp(midway, slot(4), 0.09f));
    // The stopped move never makes its final placement.
    for (int n = 0; n < 11; ++n) {
        // The first move had run 5 of its 12 frames, so it would have landed 7 frames after the
        // new request, inside this loop.
        EXPECT_NE(scrolling->stages.curCamPos, slot(0));
        Frames(1);
    }
    EXPECT_EQ(scrolling->stages.curCamPos, slot(4));
    EXPECT_EQ(cam().position(), slot(4));
    Frames(5);
    EXPECT_EQ(cam().position(), slot(4));
}

TEST_F(CameraMoveTest, WholeBodySlotsKeepTheLastDressingFraming) {
    // Runs one past each end of the valid slots, 0 to 13.
    for (int s = -1; s <= 14; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        // Reset for each slot, so a kept value shows as 3. For slot 3 itself, kept and written
        // look the same.
        scrolling->stages.lastPosition = 3;
        Request(s);
        const bool moves = s >= 0 && s <= 13;
        const bool keeps = !moves || s == 6 || s == 7 || s == 13;
        EXPECT_EQ(scrolling->stages.lastPosition, keeps ? 3 : s);
        // The request is used up even when its number is out of range, so it is not tried again.
        EXPECT_EQ(scrolling->stages.camMove, -1);
        EXPECT_EQ(engine.routineCount(), moves ? 1u : 0u);
        // Stopped so that the next slot's routine count starts from zero.
        scrolling->StopCoroutine("moveCamera");
        Frames(1);
    }
}

// The snap compares Euler angles as read back in [0, 360): -105 reads as 255.
TEST_F(CameraMoveTest, ANearlyTurnedDollSnapsToItsTarget) {
    struct Case {
        int slot;
        float yawBefore, yawAfterFirstFrame;
    };
    // A gap of 1 degree snaps; 2.5 and 3 do not. The gap is a plain difference that does not wrap:
    // 359 is one degree from 0 on the circle but counts as 359, so it stays.
    const Case cases[] = {
        {9, 254, 255}, {11, 256, 255}, {9, 252, 252}, {8, 1, 0}, {8, 2.5f, 2.5f}, {8, 359, 359},
    };
    OpenStrip(true);
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " from " + std::to_string(c.yawBefore));
        doll->transform().setRotation(Quaternion::Euler(0, c.yawBefore, 0));
        // The first step blends by 0, so a yaw that differs right after this call comes from the
        // snap.
        Request(c.slot);
        EXPECT_NEAR(DollYaw(), c.yawAfterFirstFrame, 1e-3f);
        scrolling->StopCoroutine("moveCamera");
    }
}

TEST_F(CameraMoveTest, SpaceForUnzoomTogglesTheWholeBodyView) {
    struct Case {
        const char* what;
        bool zoomedOut, panelOpen, stripOpen, atWholeBody;
        int camMove;
        Vector3 size, center;
        const char* logged;
    };
    const Vector3 saved{1, 2, 3}, savedCenter{0, 1, 0}, saved2{4, 5, 6}, saved2Center{0, 2, 0};
    // Going out, an open panel or strip selects slot 13 and the narrower collider, otherwise slot
    // 7. Coming back, the target is lastPosition, 10 here, and only the panel chooses between the
    // two saved sizes: the last row has the strip open and still gets the first.
    const Case cases[] = {
        {"out without a panel", false, false, false, false, 7, {7.5f, 19, 7.5f}, {}, "iskljuceno"},
        {"out beside a panel", false, true, false, false, 13, {6.25f, 19, 6.25f}, {}, "sada"},
        {"out beside the strip", false, false, true, false, 13, {6.25f, 19, 6.25f}, {}, "sada"},
        {"not out of the pose view", false, false, false, true, -1, {9, 9, 9}, {9, 9, 9}, nullptr},
        {"back in beside a panel", true, true, false, false, 10, saved2, saved2Center, nullptr},
        {"back in without a panel", true, false, true, false, 10, saved, savedCenter, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scrolling->stages.zoomedOutOnClick = c.zoomedOut;
        scrolling->panels.colorPickerBound->gameObject().SetActive(c.panelOpen);
        OpenStrip(c.stripOpen);
        cam().setPosition(c.atWholeBody ? slot(6) : slot(7));
        // Differs from where the camera stands and from the slot requested, so the jump on the way
        // back can be seen.
        scrolling->stages.curCamPos = slot(11);
        scrolling->stages.lastPosition = 10;
        scrolling->stages.camMove = -1;
        scrolling->stages.lastColliderSize = saved;
        scrolling->stages.lastColliderCenter = savedCenter;
        scrolling->stages.lastColliderSize2 = saved2;
        scrolling->stages.lastColliderCenter2 = saved2Center;
        // A marker that matches none of the saved or zoomed out sizes, so a collider left alone is
        // recognisable.
        scrolling->stages.dollCollider->size = scrolling->stages.dollCollider->center = {9, 9, 9};
        // Counted before the toggle, so the check below reads the first line the toggle adds.
        const size_t lines = engine.log.lines().size();
        scrolling->stages.ZoomToggle();
        EXPECT_EQ(scrolling->stages.camMove, c.camMove);
        EXPECT_EQ(scrolling->stages.zoomedOutOnClick, !c.zoomedOut && !c.atWholeBody);
        EXPECT_EQ(scrolling->stages.dollCollider->size, c.size);
        EXPECT_EQ(scrolling->stages.dollCollider->center, c.center);
        if (c.zoomedOut) {
            EXPECT_EQ(cam().position(), slot(11)) << "back in starts from the last framing";
        }
        if (c.logged) {
            EXPECT_NE(engine.log.lines().at(lines).find(c.logged), std::string::npos);
        }
    }
}
