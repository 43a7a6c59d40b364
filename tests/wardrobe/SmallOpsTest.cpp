/*
 * Checks single operations of the wardrobe on a freshly started scene, without walking through the
 * stages. Text wrapping and index lookups are called directly, while the bottom holder's glide and
 * the scene controls are reached by their names on the controller. Routines are timed by running
 * an exact number of frames around their end.
 */
#include <string>

#include "game/wardrobe/Scrolling.h"
#include "tests/support/WardrobeRun.h"

using namespace engine;
using wardrobe_test::WardrobeRun;

namespace {

class SmallOpsTest : public WardrobeRun {
  protected:
    void SetUp() override {
        Start();
        Frames(1);
    }
};

}  // namespace

TEST_F(SmallOpsTest, PostTextWrapsAtTheBound) {
    // Glyphs are three quarters of a unit wide, so a bound of 5 takes 13 of them on a line.
    GameObject& holder = engine.activeScene()->CreateObject("WrapProbe");
    TextMesh& mesh = holder.AddComponent<TextMesh>();
    // Sixteen glyphs are more than a line takes, so this word is too wide even alone.
    const std::string longWord(16, 'a');
    struct Case {
        std::string text;
        std::string wrapped;
    };
    // The blank after each word counts too. Five and six letters with two blanks make 13 glyphs,
    // 9.75 units, and stay together; one letter more makes 14, 10.5 units, and the second word
    // moves down. The break comes after the blank of the word before it.
    const Case cases[] = {
        {"ab cd", "ab cd "},
        {"", " "},
        // Two blanks give an empty word, kept with its own blank.
        {"a  b", "a  b "},
        {"aaaaa bbbbbb", "aaaaa bbbbbb "},
        {"aaaaaa bbbbbb", "aaaaaa \nbbbbbb "},
        // A first word too wide starts with a break; the next is measured with it and breaks
        // too.
        {longWord + " bb", "\n" + longWord + " \nbb "},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.text);
        EXPECT_EQ(c().photos.WrapKeyboardText(cs.text, mesh, 5), cs.wrapped);
    }
    // A wider mesh breaks sooner.
    holder.transform().setLocalScale({2, 1, 1});
    // At double width a glyph takes 1.5 units: "aa bb " fills 9, and "c" with its blank would make
    // 12.
    EXPECT_EQ(c().photos.WrapKeyboardText("aa bb c", mesh, 5), "aa bb \nc ");
}

TEST_F(SmallOpsTest, IndexLookupsSayMinusOneForWhatIsNotThere) {
    // A copy, so the colour appended further down does not reach the outfit.
    std::vector<Color> palette = c().outfit.colorsC;
    ASSERT_EQ(palette.size(), 27u);
    EXPECT_EQ(game::Scrolling::returnChildIndex(palette, palette[26]), 26);
    EXPECT_EQ(game::Scrolling::returnChildIndex(palette, palette[0]), 0);
    const Color stranger{0.123f, 0.456f, 0.789f, 1};
    EXPECT_EQ(game::Scrolling::returnChildIndex(palette, stranger), -1);
    // Only the 27 palette entries are searched.
    palette.push_back(stranger);
    EXPECT_EQ(game::Scrolling::returnChildIndex(palette, stranger), -1);

    Transform& list = c().lists.bgScrollerHolder->transform();
    EXPECT_EQ(game::Scrolling::returnIndex(list, list.GetChild(4)), 4);
    // The list is not its own child, so it is not found either.
    EXPECT_EQ(game::Scrolling::returnIndex(list, list), -1);
    EXPECT_EQ(game::Scrolling::returnIndex(list, *c().panels.selector), -1);
}

TEST_F(SmallOpsTest, TheBottomHolderGlidesForTwentyThreeFrames) {
    Transform& holder = c().stages.bottomHolder->transform();
    const Vector3 from = holder.position();
    // The 7s differ from the height of 3, so a glide that also took x or z from the target would
    // show at the end.
    c().stages.bottomMenuPos[1] = {7, 3, 7};
    ASSERT_TRUE(c().controller.StartCoroutine("moveBottomMenu", 1));
    Frames(22);
    EXPECT_TRUE(engine.IsRoutineRunning(c().controller, "moveBottomMenu"));
    EXPECT_GT(holder.position().y, from.y);
    Frames(1);
    EXPECT_FALSE(engine.IsRoutineRunning(c().controller, "moveBottomMenu"));
    // Only the height changes.
    EXPECT_EQ(holder.position(), Vector3(from.x, 3, from.z));
}

TEST_F(SmallOpsTest, SceneControlsReachTheOperationsByName) {
    // The store button is shown first, so that the next call has something to hide.
    c().controller.CallMethod("PokreniZvezdice");
    EXPECT_TRUE(c().stages.button_Store_3->gameObject().activeSelf());
    c().controller.CallMethod("Poruka");
    EXPECT_FALSE(c().stages.button_Store_3->gameObject().activeSelf());

    Transform& icon = c().stages.button_Top->GetChild(0);
    icon.Rotate({0, 0, 40});
    c().controller.CallMethod("StopAllButtonRotateAnimations");
    EXPECT_EQ(icon.rotation(), Quaternion::identity());

    GameObject& particles = c().stages.button_Accessories->GetChild(1).GetChild(0).gameObject();
    particles.SetActive(true);
    ASSERT_TRUE(c().controller.StartCoroutine("DelayParticles"));
    // The two checks bracket the moment: still on after 14 frames, off by the 16th.
    Frames(14);
    EXPECT_TRUE(particles.activeSelf());
    Frames(2);
    EXPECT_FALSE(particles.activeSelf());

    EXPECT_TRUE(c().controller.CallMethod("checkCounter"));
    // Read before ReturnToExit as well, so that the quit can come only from that call.
    EXPECT_FALSE(shell().quitRequested());
    c().controller.CallMethod("ReturnToExit");
    EXPECT_TRUE(shell().quitRequested());
}
