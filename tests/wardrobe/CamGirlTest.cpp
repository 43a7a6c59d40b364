/*
 * Drives the doll view with simulated fingers and checks, after whole frames, how the doll turns,
 * the camera zooms and both shift in a pan. One finger changes the doll's own rotation; a pan
 * moves the doll's parent, and the camera follows; a pinch changes only the camera's z. Which
 * gesture runs depends on how many fingers are down when the pointer goes down, so the order of
 * Finger and Frames calls is part of each case. The table tests share one rig across their cases,
 * so they lift the fingers and restore or overwrite what the next case reads.
 */
#include <string>

#include "game/wardrobe/EnableCollider.h"
#include "tests/support/CameraRigFixture.h"

using namespace engine;
using game::Input;

namespace {

class CamGirlTest : public testing_support::CameraRigFixture {
  protected:
    // The doll's parent, which a pan moves; turns go to the doll itself. The doll must have a
    // parent.
    Transform& holder() { return doll->transform().parent()->transform(); }
    Transform& view() { return girlCamera->transform(); }
    // Read back in [0, 360), so a turn of -94.28 degrees shows as 265.72.
    float DollYaw() const { return doll->transform().eulerAngles().y; }
};

}  // namespace

TEST_F(CamGirlTest, StartCentresTheDollInTheView) {
    // rfind with position 0 matches only at the start of a line, so a line that merely contains
    // "Error" further on passes.
    for (const auto& l : engine.log.lines())
        EXPECT_EQ(l.rfind("Error", 0), std::string::npos) << l;
    EXPECT_EQ(camGirl->mainStuff.get(), scrolling);
    EXPECT_FLOAT_EQ(holder().position().x, view().position().x);
    EXPECT_EQ(holder().position(), Vector3(view().position().x, 3.5f, kDollZ));
    // The start positions must be recorded after the centring, or they would hold the place the
    // doll had before it.
    EXPECT_EQ(camGirl->startPos, holder().position());
    EXPECT_EQ(camGirl->cameraStartPos, view().position());
}

TEST_F(CamGirlTest, OneFingerOnTheDollTurnsIt) {
    struct Case {
        const char* what;
        bool onDoll, noRotate, secondFinger, blocked;
        float yaw;
    };
    // 100 pixels at aspect 0.5625, by sin(-45 degrees) and 0.75: -94.28 degrees.
    const float turned = 360 - 94.2809f;
    // Each row after the first changes one condition, and that alone must leave the yaw at 0.
    const Case cases[] = {
        {"a drag on the doll", true, false, false, false, turned},
        {"a drag beside the doll", false, false, false, false, 0},
        {"the photo stage's noRotate", true, true, false, false, 0},
        {"a second finger down", true, false, true, false, 0},
        {"a blocked input gate", true, false, false, true, 0},
    };
    // Taken once: these cases turn the doll but do not move its holder, so the pixel stays on the
    // doll.
    const Vector3 centre = Pixel(*girlCamera, holder().position());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doll->transform().setRotation(Quaternion::identity());
        scrolling->stages.noRotate = c.noRotate;
        // The second finger gets a frame of its own, so it is already down when finger 0 presses.
        if (c.secondFinger) {
            Finger(1, {100, 100, 0});
            Frames(1);
        }
        if (c.blocked)
            Input::TurnOffUserInteraction();
        // A point near the screen's corner, away from the doll.
        const Vector3 from = c.onDoll ? centre : Vector3{30, 30, 0};
        // The first pass, with dx 0, is the press; the next two move 50 pixels each, 100 in all.
        for (float dx : {0.0f, 50.0f, 100.0f}) {
            Finger(0, from + Vector3{dx, 0, 0});
            Frames(1);
        }
        EXPECT_NEAR(DollYaw(), c.yaw, 0.01f);
        Lift(0);
        Lift(1);
        Frames(1);
        // Checked before the gate reopens, so the flag must be down in the blocked case as well.
        EXPECT_FALSE(camGirl->rotateDoll);
        Input::TurnOnUserInteraction();
        Frames(1);
    }
}

// Finger 0 lands first and stays put; finger 1 lands 200 pixels to its right; then both
// move apart (or together) by `apart` pixels in all.
TEST_F(CamGirlTest, APinchZoomsOutsideItsDeadBand) {
    struct Case {
        const char* what;
        float z, apart, zAfter;
        bool pinchMove = true;
    };
    // The rate is 0.14 per pixel: 1.01 gives 0.1414. The dead band is uneven, since -1 already
    // moves and +1 does not. Opening by 100 would give 14 but is cut to 10, while closing by 100
    // gives the full -14. The result is then held to [-25, 20]: 19.9 plus 5.6 ends at 20. That
    // clamp also runs without a zoom, which brings 30 back to 20.
    const Case cases[] = {
        {"closing by 1 backs off", 0, -1.0f, -0.14f},
        {"closing by 0.99 is still", 0, -0.99f, 0},
        {"opening by 1 is still", 0, 1.0f, 0},
        {"opening by 1.01 closes in", 0, 1.01f, 0.1414f},
        {"a forward step stops at 10", 0, 100, 10},
        {"a backward step does not", 0, -100, -14},
        {"never beyond 20", 19.9f, 40, 20},
        {"never behind -25", -24.9f, -40, -25},
        {"clamped within the dead band too", 30, 0.5f, 20},
        {"only in the pose stage", 0, 1.01f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camGirl->PinchMove = c.pinchMove;
        // Finger 0 gets its own frame so that the press sees a single finger; landing both
        // together would start a pan and stop the zoom.
        Finger(0, {440, 1500, 0});
        Frames(1);
        Finger(1, {640, 1500, 0});
        Frames(1);
        // The z is set after both fingers have landed, so that only the next frame's change of gap
        // counts.
        const Vector3 start{view().position().x, view().position().y, c.z};
        view().setPosition(start);
        // Each finger takes half of the change: for 1.01 they go to 439.495 and 640.505, and the
        // gap grows from 200 to 201.01.
        Finger(0, {440 - c.apart / 2, 1500, 0});
        Finger(1, {640 + c.apart / 2, 1500, 0});
        Frames(1);
        EXPECT_NEAR(view().position().z, c.zAfter, 1e-4f);
        EXPECT_EQ(view().position().x, start.x);
        EXPECT_EQ(view().position().y, start.y);
        Lift(0);
        Lift(1);
        Frames(1);
    }
}

// A pan needs the pointer to go down while two fingers are down; while it runs, the pinch
// does not zoom.
TEST_F(CamGirlTest, TwoFingersPanOnlyWhenThePressSeesBoth) {
    // Finger 0 is the pointer, so the order decides how many fingers its press sees.
    enum Order { kZeroFirst, kTogether, kOneFirst };
    struct Case {
        const char* what;
        Order order;
        float gapY;
        bool pans;
    };
    // The limit on the y gap is exclusive: 499 still pans, 500 does not.
    const Case cases[] = {
        {"second finger after the press", kZeroFirst, 0, false},
        {"both at once", kTogether, 0, true},
        {"pointer finger last", kOneFirst, 0, true},
        {"499 pixels apart in y", kTogether, 499, true},
        {"500 pixels apart in y", kTogether, 500, false},
    };
    camGirl->PinchMove = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 f0{440, 800, 0}, f1{640, 800 + c.gapY, 0};
        if (c.order != kOneFirst)
            Finger(0, f0);
        if (c.order == kZeroFirst)
            Frames(1);
        Finger(1, f1);
        // Finger 1 is already down for a frame when the pointer finger presses, so that press sees
        // two.
        if (c.order == kOneFirst) {
            Frames(1);
            Finger(0, f0);
        }
        Frames(1);
        const Vector3 dollAt = holder().position();
        const float z = view().position().z;
        // Both go right, the second a little faster: a pan and an opening pinch at once.
        for (int step = 1; step <= 2; ++step) {
            // The x gap grows by 10 a step. Even with the fingers 500 apart in y the distance goes
            // from about 538.5 to 542.3, well past the dead band, so a pinch that is free to zoom
            // does so.
            Finger(0, f0 + Vector3{50.0f * step, 0, 0});
            Finger(1, f1 + Vector3{60.0f * step, 0, 0});
            Frames(1);
        }
        EXPECT_EQ(holder().position() != dollAt, c.pans);
        EXPECT_EQ(view().position().z != z, !c.pans) << "the pinch zooms when there is no pan";
        // The flag tells only that the press saw both fingers. It is set at 500 pixels apart too,
        // where nothing pans and the pinch zooms instead.
        EXPECT_EQ(camGirl->translateCam, c.order != kZeroFirst);
        Lift(0);
        Lift(1);
        Frames(1);
        EXPECT_FALSE(camGirl->translateCam);
        // A pan moves the holder and also tilts the camera and may change its height, so these are
        // put back for the next case.
        holder().setPosition(dollAt);
        view().setPosition({view().position().x, 3.5f, z});
        view().setRotation(Quaternion::identity());
    }
}

TEST_F(CamGirlTest, ThePannedCameraFollowsTheDollAboveTheFloor) {
    camGirl->PinchMove = true;
    Finger(0, {440, 1200, 0});
    Finger(1, {640, 1200, 0});
    Frames(1);
    // The holder stands at y 3.5: the camera looks down at it by as many degrees.
    EXPECT_EQ(view().rotation(), Quaternion::Euler(3.5f, 0, 0));
    // Down below the floor: the camera drops to 0 and looks straight ahead.
    Finger(0, {440, 800, 0});
    // Both fingers drop 400 pixels together, so the gap stays 200 and no pinch is involved.
    Finger(1, {640, 800, 0});
    Frames(1);
    ASSERT_LT(holder().position().y, 0);
    EXPECT_EQ(view().position().y, 0);
    EXPECT_EQ(view().rotation(), Quaternion::identity());
    // Back up above it: the camera rises by the pan's height.
    const float before = holder().position().y;
    Finger(0, {440, 1300, 0});
    Finger(1, {640, 1300, 0});
    Frames(1);
    const float y = holder().position().y;
    ASSERT_GE(y, 0);
    EXPECT_NEAR(view().position().y, y - before, 1e-4f);
    // The tilt follows the holder's height, not the camera's, which is now the higher of the two.
    EXPECT_EQ(view().rotation(), Quaternion::Euler(y, 0, 0));
}

// Scene animations switch colliders on by the method's name.
TEST_F(CamGirlTest, ASceneCanSwitchAColliderOnByName) {
    GameObject& button = Make("Button");
    auto& box = button.AddComponent<BoxCollider>();
    // Off at first, so that the last check can pass only if the message reached the method.
    box.enabled = false;
    button.AddComponent<game::EnableCollider>();
    EXPECT_TRUE(engine.SendMessage(button, "enableCollider"));
    EXPECT_TRUE(box.enabled);
}
