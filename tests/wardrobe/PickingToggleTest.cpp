// The same garment tapped again closes its panel at rest and keeps it open while the list
// still coasts upward.
#include "tests/wardrobe/PickingFixture.h"

using namespace picking_test;

namespace {

class PickingToggleTest : public PickingTest {
  protected:
    void SetUp() override {
        PickingTest::SetUp();
        OpenList("Button_Top");
    }
    // Both objects must be active: the bound is shared by all kinds, and the holder belongs to
    // tops alone.
    bool PanelOpen() {
        return c().panels.colorPickerBound->gameObject().activeSelf() &&
               c().panels.colorHolderTop->activeSelf();
    }
    void TapTop(float force) {
        // The force is set just before the tap, since its value at that moment decides between
        // closing the panel and keeping it open.
        c().gesture.force = force;
        Tap("majica13_fin_sk");
    }
};

}  // namespace

TEST_F(PickingToggleTest, ASecondTapAtRestClosesAndAThirdOpensAgain) {
    struct Case {
        bool zoomedOut;
        int closedSlot;
        int lastPosition;
        Vector3 closedSize, closedCentre;
    };
    const Case cases[] = {
        {false, 1, 1, {6.5f, 19, 3.5f}, {-1, 0, 0}},
        // Zoomed out, the camera goes to the zoomed slot but the kind's slot is remembered.
        {true, 7, 1, {7.5f, 19, 7.5f}, {0, 0, 0}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.zoomedOut ? "zoomed out" : "normal view");
        // Set again before the second and third taps too, so no step depends on what the tap
        // before it left in the flag.
        c().stages.zoomedOutOnClick = cs.zoomedOut;
        TapTop(0);
        ASSERT_TRUE(PanelOpen());
        // Opening a top's panel moves the camera to slot 9, or to 13 when zoomed out. Closing goes
        // to 1 or 7.
        EXPECT_EQ(c().stages.camMove, cs.zoomedOut ? 13 : 9);
        Frames(30);
        c().stages.zoomedOutOnClick = cs.zoomedOut;
        TapTop(0);
        EXPECT_FALSE(c().panels.colorPickerBound->gameObject().activeSelf());
        EXPECT_FALSE(c().panels.colorHolderTop->activeSelf());
        EXPECT_EQ(c().panels.colorHolderTop->transform().childCount(), 0);
        EXPECT_EQ(c().stages.camMove, cs.closedSlot);
        EXPECT_EQ(c().stages.lastPosition, cs.lastPosition);
        EXPECT_TRUE(Near(c().stages.dollCollider->size, cs.closedSize));
        EXPECT_TRUE(Near(c().stages.dollCollider->center, cs.closedCentre));
        // This name is the toggle's memory. Closing empties it, so the third tap counts as a first
        // one and opens the panel again.
        EXPECT_EQ(c().gesture.previousItemName, "");
        Frames(30);
        c().stages.zoomedOutOnClick = cs.zoomedOut;
        TapTop(0);
        EXPECT_TRUE(PanelOpen());
        EXPECT_EQ(c().gesture.previousItemName, "majica13_fin_sk");
        // Leave it closed for the next case.
        Frames(30);
        TapTop(0);
        Frames(30);
    }
}

TEST_F(PickingToggleTest, OnlyAListCoastingUpwardKeepsThePanelOpen) {
    struct Case {
        float force;
        bool open;
    };
    // The limit lies between 0.05 and 0.06, and the sign matters: -3 is a strong push, but
    // downward, so the panel closes.
    const Case cases[] = {{0.2f, true}, {0.06f, true}, {0.05f, false}, {-3, false}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.force);
        TapTop(0);
        ASSERT_TRUE(PanelOpen());
        Frames(30);
        TapTop(cs.force);
        EXPECT_EQ(PanelOpen(), cs.open);
        // The name is forgotten in both outcomes. A panel kept open therefore needs two more taps
        // at rest: one to store the name again and one to close.
        EXPECT_EQ(c().gesture.previousItemName, "");
        if (cs.open) {
            // The next tap re-arms the toggle rather than closing.
            Frames(30);
            TapTop(0);
            EXPECT_TRUE(PanelOpen());
            Frames(30);
            TapTop(0);
        }
        // Both branches must end with the panel closed, or the first tap of the next row would not
        // open it.
        ASSERT_FALSE(PanelOpen());
        Frames(30);
    }
}

TEST_F(PickingToggleTest, AnotherTopKeepsThePanelOpenForTheNewTop) {
    TapTop(0);
    Frames(30);
    Tap("majica12_fin_sk");
    EXPECT_TRUE(PanelOpen());
    // The memory now holds the new top, so a tap on this one, not on the first, would count as the
    // repeat.
    EXPECT_EQ(c().gesture.previousItemName, "majica12_fin_sk");
    engine::Transform& panel = c().panels.colorHolderTop->transform();
    ASSERT_GT(panel.childCount(), 0);
    // The first entry carries the new garment's name, so the panel was filled again and not merely
    // left open.
    EXPECT_NE(panel.GetChild(0).name().find("majica12_fin_sk"), std::string::npos);
}
