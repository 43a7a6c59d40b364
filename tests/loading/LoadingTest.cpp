/*
 * Opens the loading scene at a chosen screen size and checks how its picture fits the camera's
 * view, then steps the engine frame by frame to check when the tips change and when the wardrobe
 * scene takes over.
 */
#include "engine/components/TextMesh.h"
#include "game/loading/Loading.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LoadingScene.h"
#include "tests/support/WardrobeRun.h"

using namespace engine;

namespace {

class LoadingTest : public wardrobe_test::WardrobeRun {
  protected:
    static void OpenIn(Engine& e, int w, int h) {
        Launch(
            e,
            [&](Engine& en) {
                en.screenWidth = w;
                en.screenHeight = h;
            },
            game::kLoadingBuildIndex);
    }
    void Open(int w, int h) { OpenIn(engine, w, h); }
    std::string Tip() { return Find("Messages")->GetComponent<TextMesh>()->text; }
};

}  // namespace

TEST_F(LoadingTest, ThePictureKeepsTenToSixteenInsideTheScreen) {
    struct Case {
        int w, h;
        bool fullHeight;
    };
    // 1000 by 1600 is exactly 0.625. The square screen is wider than that, so the height limits
    // the picture; 900 by 1920 is about 0.47, so the width does.
    for (const Case cs : {Case{1000, 1600, true}, Case{1080, 1080, true}, Case{900, 1920, false}}) {
        SCOPED_TRACE(cs.w);
        Engine e;
        OpenIn(e, cs.w, cs.h);
        auto& cam = *Camera::main();
        // The two opposite corners of the view, 10 units from the camera, give the visible width
        // and height in world units.
        Vector3 p0 = cam.ViewportToWorldPoint({0, 0, 10}),
                p1 = cam.ViewportToWorldPoint({1, 1, 10});
        Vector3 s = Find("Background")->transform().localScale();
        EXPECT_NEAR(s.x / s.y, 0.625f, 1e-4f);
        EXPECT_LE(s.x, p1.x - p0.x + 1e-4f);
        EXPECT_LE(s.y, p1.y - p0.y + 1e-4f);
        EXPECT_NEAR(cs.fullHeight ? s.y : s.x, cs.fullHeight ? p1.y - p0.y : p1.x - p0.x, 1e-4f);
    }
}

TEST_F(LoadingTest, TipsCycleAndTheWardrobeLoadsAfterTwoSeconds) {
    Open(1080, 1920);
    EXPECT_EQ(Tip(), "I'm putting on an amazing dress.");
    EXPECT_EQ(engine.activeScene()->name(), "Loading");
    // Still loading just before two seconds.
    while (engine.time() < 1.9f)
        engine.Step(kFrame);
    EXPECT_EQ(engine.activeScene()->name(), "Loading");
    while (engine.time() < 2.2f)
        engine.Step(kFrame);
    EXPECT_EQ(engine.activeScene()->name(), "Wardrobe");
}

TEST_F(LoadingTest, AfterTwentyTwoSecondsTheFirstTipShowsAgain) {
    Open(1080, 1920);
    // Keep the screen up: no wardrobe load in this test.
    auto& loading = *Find("Main Camera")->GetComponent<game::Loading>();
    loading.StopCoroutine("LoadNextLevel");
    std::vector<std::string> seen;
    float wrapped = 0;
    while (engine.time() < 23) {
        // Notes a tip only when it changes, so the 11th entry is the first tip again after ten
        // different waits.
        if (seen.empty() || seen.back() != Tip()) {
            seen.push_back(Tip());
            if (seen.size() == 11)
                wrapped = engine.time();
        }
        engine.Step(kFrame);
    }
    ASSERT_EQ(seen.size(), 11u);
    EXPECT_EQ(seen[1], "Getting ready at the hairdresser's.");
    EXPECT_EQ(seen[10], seen[0]);
    // Each wait ends on the first frame past its 2.2 s.
    EXPECT_GE(wrapped, 22.0f);
    // Ten waits of 2.2 s make 22 s, and each may overrun by up to a frame, which 11 frames cover.
    // A 12th entry would be due after 24.2 s, past the loop's end.
    EXPECT_LT(wrapped, 22.0f + 11 * kFrame);
}
