/*
 * Runs the wardrobe's main loop through the WardrobeRun helpers and checks how a press and a
 * release become a tap, a drag or nothing. Targets are named scene objects: PointOn gives the
 * pixel of one, and RaycastFunction tells which name a pixel hits. The press records the item, and
 * the release decides from time, distance and, for some buttons, the object under the finger.
 * Results are read from the controller's own fields or from the shell and host, so values left by
 * an earlier step matter to the order of the cases.
 */
#include "game/wardrobe/Scrolling.h"
#include "tests/support/WardrobeRun.h"

using namespace engine;
using wardrobe_test::WardrobeRun;

namespace {

class MainLoopTest : public WardrobeRun {
  protected:
    void SetUp() override {
        Start();
        Frames(1);
    }
    // The item list as a loader leaves it, so its entries can be tapped.
    void OpenItemList() {
        // Done by hand here because a tap on an entry needs an active list; the frame afterwards
        // lets the scene take the change in.
        c().lists.hairScrollerHolder->SetActive(true);
        Frames(1);
    }
    // Steps one frame that ends exactly at the given time.
    void StepTo(float t) { engine.Step(t - engine.time()); }
};

}  // namespace

TEST_F(MainLoopTest, DraggingPicksTheListByTheFirstMatchingRule) {
    struct Case {
        const char* name;
        int index;
    };
    // Where the garment name stands matters: "majica12Tekstura" begins with it and gives 1, while
    // "TeksturaA05majica12_fin_sk" gives 8. In the same way "Carapa02" is an item, but "4
    // ColorCarapa02 -> 1" is a colour in list 11. A name that fits no rule, the empty one
    // included, gives -1.
    const Case cases[] = {
        {"_Top_Holder", 1},
        {"frizura07_fin_sk", 1},
        {"Carapa02", 1},
        // A list entry's name wins over the texture rules that come later.
        {"majica12Tekstura", 1},
        {"_Accessories_Holder", 6},
        {"AccessoriesNaocare", 6},
        {"_nonaocare", 6},
        {"Torbica03_fin_sk", 6},
        {"3 Colorfrizura07_fin_sk -> 20", 7},
        {"1 Colormajica12_fin_sk -> 2", 8},
        {"TeksturaA05majica12_fin_sk", 8},
        // "Colormajica" is tried before "Colorhaljina".
        {"1 Colormajica Colorhaljina", 8},
        {"2 Colorhaljina12_fin_sk -> 3", 9},
        {"Tekstura03pantalone10_fin_sk", 10},
        {"4 ColorCarapa02 -> 1", 11},
        {"Tekstura01obuca13_R_fin_sk", 11},
        {"sminka04", 12},
        {"_CameraReverse", 13},
        {"Bg06", 13},
        {"zzzzzz", -1},
        {"", -1},
        {"Button_Top", -1},
    };
    for (const auto& cs : cases)
        EXPECT_EQ(game::Scrolling::ScrollIndexFor(cs.name), cs.index) << cs.name;
}

TEST_F(MainLoopTest, ACategoryButtonOpensWithinEightyPixels) {
    // The failing distance has to come first: once 79 has opened the category, previousClicked
    // stays set and the empty check for 80 could not pass.
    for (float apart : {80.0f, 79.0f}) {
        SCOPED_TRACE(apart);
        Vector3 centre = PointOn("Button_Top");
        Vector3 from = centre - Vector3{apart / 2, 0, 0};
        Vector3 to = centre + Vector3{apart / 2, 0, 0};
        // Both ends lie on the button, so the distance alone decides the outcome.
        ASSERT_EQ(c().controller.RaycastFunction(from), "Button_Top");
        ASSERT_EQ(c().controller.RaycastFunction(to), "Button_Top");
        PressAt(from);
        ReleaseAt(to);
        EXPECT_EQ(c().gesture.previousClicked, apart < 80 ? "Button_Top" : "");
    }
}

TEST_F(MainLoopTest, ATapIsShorterThanSixTenthsOfASecond) {
    OpenItemList();
    struct Case {
        float held;
        bool tap;
    };
    float t = 10.0f;
    for (const Case cs : {Case{0.59f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(cs.held);
        Vector3 p = PointOn("_oko02");
        // The category is the only sign of a tap here, so a name left from the case before would
        // hide a failure.
        c().lists.category.clear();
        engine.input.FeedPointer(p.x, p.y);
        engine.input.FeedButton(0, true);
        // The press is handled in a frame that ends at exactly t, and the release in one that
        // lasts held seconds, so the time between them is the value under test.
        StepTo(t);
        ASSERT_EQ(engine.time(), t);
        engine.input.FeedButton(0, false);
        engine.Step(cs.held);
        // A tap on an eye entry makes it the category.
        EXPECT_EQ(c().lists.category, cs.tap ? "_oko02" : "");
        // Keeps the next press ahead of the clock, which stands at 10.59 after the first case.
        t += 10;
    }
}

TEST_F(MainLoopTest, APressAndReleaseInOneFrameCountAsAPress) {
    OpenItemList();
    // Gives the category a known value first, so that a tap wrongly run on the second entry would
    // show as "_oko03".
    Tap("_oko02");
    ASSERT_EQ(c().lists.category, "_oko02");
    Vector3 p = PointOn("_oko03");
    engine.input.FeedPointer(p.x, p.y);
    engine.input.FeedButton(0, true);
    engine.input.FeedButton(0, false);
    Frames(1);
    // The press is recorded and no tap runs for it.
    EXPECT_EQ(c().gesture.clickedItem, "_oko03");
    // Still set, because the release in that same frame was not acted on.
    EXPECT_TRUE(c().gesture.clicked);
    EXPECT_EQ(c().lists.category, "_oko02");
}

TEST_F(MainLoopTest, APendingCameraMoveSwallowsACategoryRelease) {
    Vector3 p = PointOn("Button_Top");
    PressAt(p);
    // Set between press and release, so the frame of the release finds a move waiting. That frame
    // starts the move, which resets camMove and stores 3, and the button is not opened.
    c().stages.camMove = 3;
    ReleaseAt(p);
    EXPECT_EQ(c().gesture.previousClicked, "");
    EXPECT_EQ(c().stages.camMove, -1);
    EXPECT_EQ(c().stages.lastPosition, 3);
}

TEST_F(MainLoopTest, AnAccessoryKindOpensEvenWhenReleasedElsewhere) {
    OpenItemList();
    GameObject& entry = c().lists.hairScrollerHolder->transform().GetChild(1).gameObject();
    // The rename must come before PointOn, which looks the entry up by name.
    entry.setName("AccessoriesNaocare");
    Vector3 press = PointOn("AccessoriesNaocare");
    Vector3 release = press + Vector3{0, -79, 0};
    // Close enough to count as a tap, but off the entry.
    ASSERT_NE(c().controller.RaycastFunction(release), "AccessoriesNaocare");
    PressAt(press);
    ReleaseAt(release);
    // The glasses strip: the none tile, sixteen variants and the spacer.
    EXPECT_EQ(c().gesture.selectedItemName, "AccessoriesNaocare");
    EXPECT_EQ(c().lists.accScrollerHolder->transform().childCount(), 18);
}

TEST_F(MainLoopTest, SomeButtonsActEvenWhenTheFingerLeftThem) {
    Vector3 away = PointOn("SpaceForUnzoom") + Vector3{0, -300, 0};
    GameObject& more = Active("Button__MoreGames");
    // The button's collider is switched on here so that the press can hit it.
    more.GetComponent<BoxCollider>()->enabled = true;
    PressAt(PointOn("Button__MoreGames"));
    ReleaseAt(away);
    EXPECT_EQ(shell().sounds(), std::vector<std::string>{"click"});
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(engine.services.host->calls().empty());
    EXPECT_EQ(engine.services.host->calls().back().args, std::vector<std::string>{"Gift"});

    // The same rule for another button: the press picks the action, and where the finger lifts
    // does not matter.
    PressAt(PointOn("MoneyPlace"));
    ReleaseAt(away);
    // The shop rests up out of view, so the toggle slides it in.
    EXPECT_TRUE(c().wallet.buyCoinsScreen->GetComponent<BoxCollider>()->enabled);
}

TEST_F(MainLoopTest, QuitButtonsNeedPressAndReleaseOnThem) {
    c().stages.quitScreen->SetActive(true);
    // Put 5 units in front of the camera so that its buttons can be hit; a frame then passes
    // before they are pressed.
    c().stages.quitScreen->transform().setPosition(c().stages.thisCamera->transform().position() +
                                                   Vector3{0, 0, 5});
    Frames(1);
    Vector3 away = PointOn("SpaceForUnzoom") + Vector3{0, -300, 0};
    PressAt(PointOn("Button_Quit"));
    ReleaseAt(away);
    // The press was on the button but the release was not, so nothing may quit.
    EXPECT_FALSE(shell().quitRequested());
    Tap("Button_Noquit");
    EXPECT_FALSE(c().stages.quitScreen->activeSelf());
    // Declining parks the screen above the view again and gives the doll its collider back.
    EXPECT_EQ(c().stages.quitScreen->transform().position(), Vector3(0, 25, 0));
    EXPECT_TRUE(c().stages.dollCollider->enabled);
}

TEST_F(MainLoopTest, ADragOfNinetyPixelsOnASquareScreenGivesForceOne) {
    OpenItemList();
    c().stages.thisCamera->setAspect(1);
    Vector3 p = PointOn("_oko02") - Vector3{0, 45, 0};
    // The drag runs from 45 pixels below the entry's centre to 45 above. This makes sure the far
    // end is still on the same entry.
    ASSERT_EQ(c().controller.RaycastFunction(p + Vector3{0, 90, 0}), "_oko02");
    PressAt(p);
    MoveTo(p + Vector3{0, 90, 0});
    EXPECT_FLOAT_EQ(c().gesture.force, 1);
    EXPECT_TRUE(c().gesture.moved);
    EXPECT_EQ(c().gesture.sideMenuButtonIndex, 1);
    // Going back to the start gives -1, not 0, so the force comes from the movement since the last
    // frame and not from the distance to the press.
    MoveTo(p);
    EXPECT_FLOAT_EQ(c().gesture.force, -1);
}
