/*
 * Plays small hand-made clips on a scene object and compares its transform with values worked out
 * by hand. Most Animation tests advance the component directly with Tick, which keeps the engine's
 * frame loop out; one goes through Step to cover automatic playing and inactive objects. Clips
 * address their targets by a path relative to the animated object, with the empty path meaning the
 * object itself. The last two tests cover Animator, whose states may carry a clip or only a
 * length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/components/Animation.h"
#include "engine/components/Animator.h"
#include "tests/engine/components/Stage.h"

using namespace engine;
using engine_test::Near;
using engine_test::Stage;

namespace {

using Prop = Curve::Property;
using Wrap = AnimationClip::Wrap;

// Slides x from 0 to 10 over one second.
AnimationClip Slide(const std::string& name = "Slide", Wrap wrap = Wrap::Once) {
    // At clip time t, x is 10 * t, so an expected x reads directly as a time: 2.5 means 0.25
    // seconds.
    return {name, 1, wrap, {{"", Prop::LocalPosition, {{0, {0, 0, 0}}, {1, {10, 0, 0}}}}}};
}

// Holds x at one value.
AnimationClip Hold(const std::string& name, float x) {
    // Loops so that it is still playing after its one second, and a change in x can come only from
    // blending.
    return {name, 1, Wrap::Loop, {{"", Prop::LocalPosition, {{0, {x, 0, 0}}, {1, {x, 0, 0}}}}}};
}

class AnimationTest : public ::testing::Test {
  protected:
    // Ticks the component alone, so playAutomatically and the rest of the engine play no part.
    void Ticks(int n, float dt) {
        for (int i = 0; i < n; ++i)
            anim.Tick(dt);
    }
    float x() const { return go.transform().localPosition().x; }

    // Has to stay the first member: members are initialised in order, and those below are made on
    // this stage.
    Stage stage;
    GameObject& go = stage.Make("Cam");
    // Body sits under Cam and Arm under Body, which gives the path "Body/Arm" used below.
    GameObject& arm = stage.Make("Arm", &stage.Make("Body", &go.transform()).transform());
    Animation& anim = go.AddComponent<Animation>();
};

}  // namespace

// The curves have different key times, so each is interpolated on its own. The path that matches
// no object is skipped without disturbing the others.
TEST_F(AnimationTest, SamplesKeysLinearlyOnEveryTarget) {
    anim.AddClip({"Pose",
                  2,
                  Wrap::Once,
                  {{"", Prop::LocalPosition, {{0, {0, 0, 0}}, {0.5f, {1, 2, 0}}, {2, {4, 2, 3}}}},
                   {"", Prop::LocalRotation, {{0, {0, 0, 0}}, {2, {0, 90, 0}}}},
                   {"Body/Arm", Prop::LocalScale, {{1, {1, 1, 1}}, {2, {3, 1, 1}}}},
                   {"Missing/Child", Prop::LocalScale, {{0, {5, 5, 5}}}}}});
    struct Case {
        float time;
        Vector3 position, euler, armScale;
    };
    // At 1.5 the position is two thirds of the way from key 0.5 to key 2, so x = 1 + 3 * 2/3 = 3.
    // The rotation is 90 * 1.5 / 2 = 67.5, and the arm is halfway between its keys at 1 and 2.
    // Before its first key at 1 the arm holds that key's value.
    const std::vector<Case> cases = {
        {0, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {0.25f, {0.5f, 1, 0}, {0, 11.25f, 0}, {1, 1, 1}},
        {0.5f, {1, 2, 0}, {0, 22.5f, 0}, {1, 1, 1}},
        {1.5f, {3, 2, 2}, {0, 67.5f, 0}, {2, 1, 1}},
        {2, {4, 2, 3}, {0, 90, 0}, {3, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // Play keeps a time set beforehand, and Sample applies the pose without advancing it.
        anim["Pose"].time = c.time;
        anim.Play("Pose");
        anim.Sample();
        EXPECT_TRUE(Near(go.transform().localPosition(), c.position));
        EXPECT_TRUE(Near(go.transform().localEulerAngles(), c.euler, 1e-3f));
        EXPECT_TRUE(Near(arm.transform().localScale(), c.armScale));
    }
}

TEST_F(AnimationTest, WrapModesAtTheEnds) {
    struct Case {
        const char* what;
        Wrap wrap;
        float speed, startTime;
        int ticks;
        float dt;
        float x;
        bool playing;
        float timeAfter;
    };
    // Three ticks of 0.4 reach 1.2, past the one-second end. Looping samples 0.2 and gives 2,
    // ping-pong runs back to 0.8 and gives 8, and clamping holds 10. The reported time stays 1.2
    // in those modes, while a clip that ends by itself rewinds to 0.
    const std::vector<Case> cases = {
        {"once stops at the end", Wrap::Once, 1, 0, 3, 0.4f, 10, false, 0},
        {"once midway", Wrap::Once, 1, 0, 2, 0.25f, 5, true, 0.5f},
        {"reverse ends exactly at 0", Wrap::Once, -1, 1, 4, 0.3f, 0, false, 0},
        {"reverse midway", Wrap::Once, -1, 1, 1, 0.3f, 7, true, 0.7f},
        {"loop wraps", Wrap::Loop, 1, 0, 3, 0.4f, 2, true, 1.2f},
        {"ping-pong comes back", Wrap::PingPong, 1, 0, 3, 0.4f, 8, true, 1.2f},
        {"clamp forever holds and plays", Wrap::ClampForever, 1, 0, 3, 0.4f, 10, true, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Adding a clip under the same name replaces the one from the previous case.
        anim.AddClip(Slide("Slide", c.wrap));
        // No case expects -1, so an object that was never moved fails the check.
        go.transform().setLocalPosition({-1, 0, 0});
        anim["Slide"].speed = c.speed;
        anim["Slide"].time = c.startTime;
        anim.Play("Slide");
        Ticks(c.ticks, c.dt);
        EXPECT_NEAR(x(), c.x, 1e-4f);
        EXPECT_EQ(anim.IsPlaying("Slide"), c.playing);
        EXPECT_EQ(anim.isPlaying(), c.playing);
        EXPECT_NEAR(anim["Slide"].time, c.timeAfter, 1e-5f);
    }
}

// Stopping resets the clip's time but leaves the object at the pose it had reached.
TEST_F(AnimationTest, StopRewindsWithoutMovingAndNothingMovesAfterwards) {
    anim.AddClip(Slide());
    anim.Play("Slide");
    Ticks(2, 0.25f);
    anim.Stop();
    EXPECT_FLOAT_EQ(anim["Slide"].time, 0);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FLOAT_EQ(x(), 5);
    Ticks(3, 0.25f);
    EXPECT_FLOAT_EQ(x(), 5);

    // Starts from the beginning again: a quarter second gives 2.5, not 7.5.
    anim.Play("Slide");
    Ticks(1, 0.25f);
    anim.Stop("Slide");
    EXPECT_FLOAT_EQ(anim["Slide"].time, 0);
    EXPECT_FLOAT_EQ(x(), 2.5f);
}

TEST_F(AnimationTest, PlayStopsTheOthersAndLeavesUnkeyedPropertiesAlone) {
    anim.AddClip(Slide());
    anim.AddClip(
        {"Grow", 1, Wrap::Once, {{"", Prop::LocalScale, {{0, {1, 1, 1}}, {1, {3, 3, 3}}}}}});
    // Play without a name uses this clip.
    anim.clip = "Slide";
    anim.Play();
    Ticks(1, 0.5f);
    // Grow has to overwrite this scale: halfway from 1 to 3 is 2.
    go.transform().setLocalScale({7, 7, 7});
    anim.Play("Grow");
    EXPECT_FALSE(anim.IsPlaying("Slide"));
    EXPECT_FLOAT_EQ(anim["Slide"].time, 0);
    // Slide is stopped and Grow has no position curve, so this value has to survive the tick.
    go.transform().setLocalPosition({-3, 0, 0});
    Ticks(1, 0.5f);
    EXPECT_TRUE(Near(go.transform().localScale(), {2, 2, 2}));
    EXPECT_FLOAT_EQ(x(), -3);
}

// Each tick of 0.1 adds a quarter of the 0.4 second fade. Into A, x climbs from the object's own 0
// in steps of 2.5 and then holds at 10. Into B it starts from 10, so the first step gives 10 +
// 0.25 * 10 = 12.5.
TEST_F(AnimationTest, CrossFadeBlendsFromThePoseAndFadesTheOthersOut) {
    anim.AddClip(Hold("A", 10));
    anim.AddClip(Hold("B", 20));
    go.transform().setLocalPosition({0, 0, 0});
    anim.CrossFade("A", 0.4f);
    const std::vector<float> intoA = {2.5f, 5, 7.5f, 10, 10};
    for (float expected : intoA) {
        anim.Tick(0.1f);
        EXPECT_NEAR(x(), expected, 1e-4f);
    }
    anim.CrossFade("B", 0.4f);
    const std::vector<float> intoB = {12.5f, 15, 17.5f, 20};
    for (float expected : intoB) {
        // Checked before the tick: A keeps playing while it fades and stops only with the fourth
        // tick, when B has full weight.
        EXPECT_TRUE(anim.IsPlaying("A"));
        anim.Tick(0.1f);
        EXPECT_NEAR(x(), expected, 1e-4f);
    }
    EXPECT_FALSE(anim.IsPlaying("A"));
    EXPECT_TRUE(anim.IsPlaying("B"));
    EXPECT_FLOAT_EQ(anim["B"].weight, 1);
}

// Indexing an unknown clip throws, whereas Play returns false and logs the name.
TEST_F(AnimationTest, MissingClips) {
    EXPECT_THROW(anim["Nope"], MissingReference);
    EXPECT_FALSE(anim.HasClip("Nope"));
    EXPECT_FALSE(anim.Play("Nope"));
    EXPECT_FALSE(anim.isPlaying());
    // An assertion, because calling back() on an empty log would be undefined.
    ASSERT_FALSE(stage.eng.log.lines().empty());
    EXPECT_NE(stage.eng.log.lines().back().find("Nope"), std::string::npos);
}

TEST_F(AnimationTest, EngineTicksActiveObjectsOnly) {
    anim.AddClip(Slide());
    anim.clip = "Slide";
    anim.playAutomatically = true;
    stage.eng.Step(0.25f);
    EXPECT_FLOAT_EQ(x(), 2.5f);
    go.SetActive(false);
    stage.eng.Step(0.25f);
    EXPECT_FLOAT_EQ(x(), 2.5f);
    // An inactive object's clip time stands still as well, so it doesn't jump ahead when
    // reactivated.
    EXPECT_FLOAT_EQ(anim["Slide"].time, 0.25f);

    // Playing automatically happens once; a copy does it again for itself.
    go.SetActive(true);
    // The original has used up its automatic start, so after Stop it stays at -1. The copy starts
    // by itself and reaches 2.5.
    anim.Stop();
    go.transform().setLocalPosition({-1, 0, 0});
    GameObject& copy = stage.eng.Instantiate(go);
    stage.eng.Step(0.25f);
    EXPECT_FLOAT_EQ(x(), -1);
    EXPECT_FLOAT_EQ(copy.transform().localPosition().x, 2.5f);
}

TEST(Animator, PlaysKnownStatesAndLogsUnknownOnes) {
    Stage stage;
    Animator& a = stage.Make("DailyReward").AddComponent<Animator>();
    a.AddState("DailyIn", 0.5f);
    a.AddState("DailyOut");
    a.Play("DailyIn");
    // Counted beforehand so that exactly one new line can be tied to the unknown state.
    size_t logged = stage.eng.log.lines().size();
    a.Play("DailyGone");
    EXPECT_EQ(a.currentState(), "DailyIn");
    ASSERT_EQ(stage.eng.log.lines().size(), logged + 1);
    EXPECT_NE(stage.eng.log.lines().back().find("DailyGone"), std::string::npos);
    a.Play("DailyOut");
    a.Play("DailyIn");
    // The unknown state leaves no trace in the history, and returning to a known state starts it
    // from time 0.
    EXPECT_EQ(a.history(), (std::vector<std::string>{"DailyIn", "DailyOut", "DailyIn"}));
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0);
    stage.eng.Step(0.25f);
    // A quarter second into a state of 0.5 seconds is half of it.
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.5f);
}

// The curve rises 30 in half a second, so 0.25 seconds gives 15. The following step runs well past
// the end and has to hold 30 without wrapping or resetting.
TEST(Animator, AStateWithAMotionMovesItsObjectAndHoldsTheLastPose) {
    Stage stage;
    GameObject& panel = stage.Make("Panel");
    Animator& a = panel.AddComponent<Animator>();
    AnimationClip out;
    out.name = "DailyOut";
    out.length = 0.5f;
    out.curves.push_back(
        {"", Curve::Property::LocalPosition, {{0, {0, 0, 0}}, {0.5f, {0, 30, 0}}}});
    a.AddState("DailyOut", out);
    a.AddState("Idle", 1);
    a.Play("DailyOut");
    stage.eng.Step(0.25f);
    EXPECT_FLOAT_EQ(panel.transform().localPosition().y, 15);
    stage.eng.Step(1);
    EXPECT_FLOAT_EQ(panel.transform().localPosition().y, 30);
    // A state without a motion leaves the object where it is.
    a.Play("Idle");
    stage.eng.Step(0.25f);
    EXPECT_FLOAT_EQ(panel.transform().localPosition().y, 30);
}
