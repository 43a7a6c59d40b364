/*
 * Walks the player through the stages kept in skinIsSelected: 2 is dressing, 3 the pose and 4 the
 * photo. Taps, split presses and the Back key move between them, and each step must shift the
 * camera and bar, swap the visible bar buttons, reparent the coin holder and change the doll's
 * clip. The helpers read that state from the scene by object name and child index, so the order of
 * children in the bar groups matters to the tests.
 */
#include <algorithm>

#include "engine/components/Animation.h"
#include "engine/input/KeyCodes.h"
#include "tests/support/WardrobeRun.h"

using namespace engine;
using wardrobe_test::WardrobeRun;

namespace {

class StagesTest : public WardrobeRun {
  protected:
    void SetUp() override {
        Start();
        Frames(1);
    }
    // One bar group holds several looks of the same button as children, and the stages choose
    // between them by index. In button_Next_4, for example, child 0 shows at dressing and child 2
    // at the pose.
    GameObject& BarChild(const std::string& group, int child) {
        return Find(group)->transform().GetChild(child).gameObject();
    }
    // Reads the renderer and not the active flag, since a bar child is hidden by switching its
    // renderer off. The child must have a Renderer.
    bool Shown(const std::string& group, int child) {
        return BarChild(group, child).GetComponent<Renderer>()->enabled;
    }
    // Kept apart from Shown because drawing and taking taps are separate switches: a visible
    // button may have its collider off.
    bool Takes(const std::string& group, int child) {
        return BarChild(group, child).GetComponent<BoxCollider>()->enabled;
    }
    float X(const std::string& name) { return Find(name)->transform().position().x; }
    std::string Parent(const Ref<Transform>& t) { return t->parent()->gameObject().name(); }
    // Gives the first of the four clips that is playing, or an empty string when the doll stands
    // still.
    std::string Clip() {
        auto anim = c().outfit.doll->GetComponent<Animation>();
        for (const char* clip : {"Idle", "IdleTasna", "Posing", "PosingTasna"})
            if (anim->IsPlaying(clip))
                return clip;
        return "";
    }
    // An empty string stands for a background material without a texture.
    std::string BackgroundPicture() {
        auto tex =
            c().stages.background->gameObject().GetComponent<Renderer>()->material()->mainTexture();
        return tex ? tex->name : "";
    }
    // Press and release are fed in separate frames, so that the game sees the key go down before
    // it goes up.
    void BackKey() {
        engine.input.FeedKey(engine::KeyCode::Back, true);
        Frames(1);
        engine.input.FeedKey(engine::KeyCode::Back, false);
        Frames(1);
    }
    // What the photo leaves on screen; the photo itself is not ours.
    void FakePhotoStage() {
        // Stage 4 is set by hand together with the switches below, so Back can be tried from the
        // photo without taking one.
        c().stages.skinIsSelected = 4;
        c().photos.watermark->SetActive(true);
        c().lists.bgScrollerHolder->SetActive(false);
        c().stages.iconHolder->gameObject().SetActive(false);
        // The reverse of the pose stage: child 2 is hidden and child 3 shown.
        for (int child : {2, 3})
            c().stages.button_Next_4->GetChild(child)
                .gameObject()
                .GetComponent<Renderer>()
                ->enabled = child == 3;
    }
    // A spot 300 below the unzoom area, used to let go of a press away from its button. It is
    // worked out at each call because the camera may have moved in between.
    Vector3 Away() { return PointOn("SpaceForUnzoom") + Vector3{0, -300, 0}; }
};

}  // namespace

TEST_F(StagesTest, NextOpensThePoseStageOneScreenToTheRight) {
    // The menu is measured from where it starts, while the camera and BottomButtons are checked
    // against plain x values.
    const float bar = X("bottomMenu");
    Tap("Button__Next");
    EXPECT_EQ(c().stages.skinIsSelected, 3);
    EXPECT_FLOAT_EQ(X("Main Camera"), 15);
    // Menu and buttons travel the same 15 units as the camera, which keeps them at the same place
    // on the screen.
    EXPECT_FLOAT_EQ(X("bottomMenu"), bar + 15);
    EXPECT_FLOAT_EQ(X("BottomButtons"), 15);
    EXPECT_FALSE(Shown("button_Next_4", 0));
    EXPECT_TRUE(Shown("button_Next_4", 2));
    EXPECT_TRUE(Takes("button_Next_4", 2));
    EXPECT_TRUE(c().lists.bgScrollerHolder->activeSelf());
    EXPECT_TRUE(c().stages.button_Back_1->gameObject().activeSelf());
    EXPECT_TRUE(c().stages.iconHolder->gameObject().activeSelf());
    // The coin holder hangs on a bar button and changes its parent with the stage: Button_Back
    // here, Button__MoreGames at dressing.
    EXPECT_EQ(Parent(c().wallet.moneyPlaceHolder), "Button_Back");
    EXPECT_EQ(Parent(c().panels.selectorBg), "Bg1-1");
    EXPECT_EQ(c().stages.background->position(), Vector3(60.5f, 1, 39.8f));
    EXPECT_EQ(c().stages.dollCollider->size, Vector3(12, 19, 12));
    EXPECT_TRUE(c().stages.camGirl->PinchMove);
    EXPECT_TRUE(game::Input::multiTouchEnabled());
    EXPECT_EQ(Clip(), "Posing");
    // More games stands right of Back, half the Back-to-Next gap on.
    EXPECT_GT(X("button_MoreGames_2"), X("button_Back_1"));
    EXPECT_LT(X("button_MoreGames_2"), X("button_Next_4"));
    // The full list is compared, so a second click or any other sound would fail the test.
    EXPECT_EQ(shell().sounds(), std::vector<std::string>{"click"});
}

TEST_F(StagesTest, BackWalksFromThePhotoToThePoseAndOnToDressing) {
    const float bar = X("bottomMenu");
    Tap("Button__Next");
    FakePhotoStage();
    Frames(1);

    // The first Back only undoes the photo. The camera stays at 15, because photo and pose share
    // the same screen.
    Tap("Button_Back");
    EXPECT_EQ(c().stages.skinIsSelected, 3);
    EXPECT_FALSE(Shown("button_Next_4", 3));
    EXPECT_TRUE(Shown("button_Next_4", 2));
    EXPECT_FALSE(Shown("button_MoreGames_2", 2));
    EXPECT_FALSE(c().photos.watermark->activeSelf());
    EXPECT_TRUE(c().lists.bgScrollerHolder->activeSelf());
    EXPECT_TRUE(c().stages.iconHolder->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(X("Main Camera"), 15);

    // Camera place, zoom, open list, colour panel and last button are all disturbed first.
    // Otherwise the checks after the second Back would pass even if nothing were reset.
    c().stages.camGirl->thisCamera->transform().setPosition({-50, 0, 20});
    c().stages.girlCamera->fieldOfView = 30;
    c().lists.hairScrollerHolder->SetActive(true);
    c().panels.colorHolderTop->SetActive(true);
    c().gesture.previousClicked = "Button_Top";
    Tap("Button_Back");
    EXPECT_EQ(c().stages.skinIsSelected, 2);
    EXPECT_FLOAT_EQ(X("Main Camera"), 0);
    EXPECT_FLOAT_EQ(X("bottomMenu"), bar);
    EXPECT_FLOAT_EQ(X("BottomButtons"), 0);
    EXPECT_TRUE(Shown("button_Next_4", 0));
    EXPECT_FALSE(Shown("button_Next_4", 2));
    EXPECT_FALSE(c().stages.button_Back_1->gameObject().activeSelf());
    EXPECT_FALSE(c().stages.iconHolder->gameObject().activeSelf());
    EXPECT_EQ(Parent(c().wallet.moneyPlaceHolder), "Button__MoreGames");
    EXPECT_EQ(c().stages.background->position(), Vector3(-51.5f, 1, 39.8f));
    EXPECT_EQ(BackgroundPicture(), "Bg1-1");
    EXPECT_EQ(c().stages.camGirl->thisCamera->transform().position(),
              c().stages.camGirl->cameraStartPos);
    EXPECT_FLOAT_EQ(c().stages.girlCamera->fieldOfView, c().stages.startFOV);
    EXPECT_FALSE(c().lists.hairScrollerHolder->activeSelf());
    EXPECT_FALSE(c().panels.colorHolderTop->activeSelf());
    EXPECT_EQ(c().gesture.previousClicked, "");
    EXPECT_FALSE(c().stages.camGirl->PinchMove);
    EXPECT_FALSE(game::Input::multiTouchEnabled());
    EXPECT_EQ(Clip(), "Idle");
}

TEST_F(StagesTest, BackAtDressingAsksToQuitAndNoQuitCloses) {
    BackKey();
    EXPECT_EQ(c().stages.skinIsSelected, 2);
    EXPECT_TRUE(c().stages.quitScreen->activeSelf());
    EXPECT_EQ(c().stages.quitScreen->transform().position(), Vector3(0, -2, 0));
    // With its collider off the doll cannot be hit by touches while the question is up; No must
    // switch it on again.
    EXPECT_FALSE(c().stages.dollCollider->enabled);
    Tap("Button_Noquit");
    EXPECT_FALSE(c().stages.quitScreen->activeSelf());
    EXPECT_TRUE(c().stages.dollCollider->enabled);
    // The house advert comes up a frame later.
    Frames(1);
    EXPECT_TRUE(c().adverts.zantoAd->activeSelf());
}

TEST_F(StagesTest, OnlyTheBackKeyStepsBackAfterAPressReleasedElsewhere) {
    struct Case {
        bool key;
        int stage;
    };
    // Without the key the stage stays at 3; with it the game goes back to 2. The notice, the log
    // line and the advert request are expected in both cases.
    for (const Case cs : {Case{false, 3}, Case{true, 2}}) {
        SCOPED_TRACE(cs.key);
        // Each case needs a game of its own, since the checks read the log and the host calls
        // gathered since the start.
        Start();
        Frames(1);
        Tap("Button__Next");
        c().stages.noInternetConnection->SetActive(true);
        PressAt(PointOn("Button_Back"));
        ReleaseAt(Away());
        // Proves that the split press alone did not step back, so a later change of stage comes
        // from the key.
        ASSERT_EQ(c().stages.skinIsSelected, 3);
        if (cs.key)
            BackKey();
        EXPECT_EQ(c().stages.skinIsSelected, cs.stage);
        EXPECT_FALSE(c().stages.noInternetConnection->activeSelf());
        EXPECT_TRUE(Logged("USAO I U FUNKICJU"));
        // The advert request goes out even when the step back does not.
        const auto& calls = engine.services.host->calls();
        // Any matching call will do, whatever else the host was asked before or after it.
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& call) {
            return call.method == "startAction" && call.args == std::vector<std::string>{"Back"};
        }));
    }
}

TEST_F(StagesTest, ANextReleasedElsewhereOnlyHidesThePrivacyButton) {
    // The privacy button is found as the first child of the canvas, so this depends on the order
    // of children there.
    GameObject& privacy = Find("/Canvas")->transform().GetChild(0).gameObject();
    ASSERT_TRUE(privacy.activeSelf());
    PressAt(PointOn("Button__Next"));
    ReleaseAt(Away());
    EXPECT_FALSE(privacy.activeSelf());
    EXPECT_EQ(c().stages.skinIsSelected, 2);
    EXPECT_FLOAT_EQ(X("Main Camera"), 0);
    // Neither the stage nor the click sound follows, because the release missed the button.
    EXPECT_TRUE(shell().sounds().empty());
}

TEST_F(StagesTest, TheStoreButtonSwapsToSavingControlsFromThePoseOn) {
    struct Case {
        int stage;
        bool cameraShown;
        bool swapped;
    };
    // The stage decides whether the controls swap; at stage 3 the camera button's visibility then
    // decides which other part is hidden.
    for (const Case cs : {Case{2, true, false}, Case{3, true, true}, Case{3, false, true}}) {
        SCOPED_TRACE(testing::Message() << cs.stage << " " << cs.cameraShown);
        Start();
        Frames(1);
        if (cs.stage == 3)
            Tap("Button__Next");
        c().stages.button_Next_4->GetChild(2).gameObject().GetComponent<Renderer>()->enabled =
            cs.cameraShown;
        Transform& store = *c().stages.button_Store_3;
        store.gameObject().SetActive(true);
        // The button is placed 25 units along z from the camera, so the tap finds it at either
        // stage, though the camera stands 15 units further right at the pose.
        store.setPosition(c().stages.thisCamera->transform().position() + Vector3{0, 0, 25});
        Frames(1);
        Tap("Button_Store");
        EXPECT_EQ(Shown("button_Next_4", 3), cs.swapped);
        EXPECT_EQ(Shown("button_MoreGames_2", 2), cs.swapped);
        EXPECT_EQ(Shown("button_MoreGames_2", 1), !cs.swapped);
        // At dressing the camera child was switched on by hand above, so the checks below do not
        // apply there.
        if (!cs.swapped)
            continue;
        // Only the camera button goes when it is shown, else the frame goes.
        EXPECT_FALSE(Shown("button_Next_4", 2));
        EXPECT_EQ(Shown("button_Next_4", 1), cs.cameraShown);
        // Swapping to the saving controls also stops the pose, leaving none of the known clips
        // playing.
        EXPECT_EQ(Clip(), "");
    }
}

TEST_F(StagesTest, ABackgroundPictureMovesTheQuadAndTheMarker) {
    struct Case {
        const char* entry;
        Vector3 at;
    };
    // Bg2-1 has a place of its own, while Bg06 leaves the quad where Next puts it. Scale and
    // background camera must come out the same for both.
    for (const Case cs : {Case{"Bg2-1", {58.3f, -0.5f, 39.8f}}, Case{"Bg06", {60.5f, 1, 39.8f}}}) {
        SCOPED_TRACE(cs.entry);
        Start();
        Frames(1);
        Tap("Button__Next");
        Frames(1);
        Tap(cs.entry);
        EXPECT_EQ(c().stages.background->position(), cs.at);
        EXPECT_EQ(c().stages.background->localScale(), Vector3(-30, -35, 3));
        EXPECT_EQ(BackgroundPicture(), cs.entry);
        EXPECT_EQ(Parent(c().panels.selectorBg), cs.entry);
        EXPECT_EQ(c().lists.selectedItem->name(), cs.entry);
        EXPECT_EQ(c().stages.bgCamera->transform().position(), Vector3(58, 3.5f, 9.6f));
    }
}

TEST_F(StagesTest, AnEntryWithoutAPictureLeavesTheQuadBare) {
    Tap("Button__Next");
    GameObject& entry = c().lists.bgScrollerHolder->transform().GetChild(6).gameObject();
    // The picture is looked up by the entry's name. With a name that has no picture the entry can
    // still be tapped, but there is nothing to load.
    entry.setName("BgMissing");
    Frames(1);
    Tap("BgMissing");
    // The old picture must not stay behind, and the marker still moves to the tapped entry.
    EXPECT_EQ(BackgroundPicture(), "");
    EXPECT_EQ(Parent(c().panels.selectorBg), "BgMissing");
}
