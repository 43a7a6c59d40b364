// Choosing a free hairstyle on the real wardrobe opens the hair-colour panel.
#include <string>

#include "game/catalog/ItemProperties.h"
#include "tests/panels/PanelFixture.h"
#include "tests/support/Approx.h"

namespace {

using engine::Color;
using engine::Transform;
using engine::Vector3;
using testing_support::Near;

// Calls the handler for an unlocked hairstyle and checks the colour panel it fills. The first
// choice builds the cubes under colorHolder; later choices only show or hide them, so the tests
// depend on how many times Choose ran before. As with the other panels, previousItemName and force
// decide whether a repeated choice closes the panel. The store is filled before the wardrobe
// starts, so that the bought colours are known when the cubes are built.
class HairPanelTest : public panels_test::PanelRun {
  protected:
    // Two hair colours bought in an earlier run.
    void SetUp() override {
        Start([](engine::Engine& e) { e.services.store->SetString("bojakose", "22#31#"); });
    }
    // What the tap on a free hairstyle entry leaves before the handler runs.
    void Choose(const std::string& hairstyle, float force = 0) {
        // The members of c() refer to the live wardrobe, so writing through this local changes
        // what the handler sees. The hairstyle must be the name of a child of the doll, because
        // the result of Find is used directly.
        auto s = c();
        s.lists.selectedItem =
            engine::RefTo(s.outfit.doll->transform().Find(hairstyle)->gameObject());
        s.gesture.clickedItem = s.lists.category = hairstyle;
        s.gesture.force = force;
        s.panels.OtkljucanaFrizuraSelected();
    }
    Transform& Panel() { return c().panels.colorHolder->transform(); }
    bool PanelShown() { return c().panels.colorHolder->activeSelf(); }
    bool FrameShown() { return c().panels.colorPickerBound->gameObject().activeSelf(); }
};

}  // namespace

TEST_F(HairPanelTest, TheFirstChoiceBuildsElevenFreeColoursTwelveToBuyAndTheSpacer) {
    // A colour other than the first cube's, so that the hair colour and the marker's place can be
    // told apart below.
    c().outfit.curColor = c().outfit.colors[4];
    Choose("frizura11_fin_sk");
    auto s = c();
    Transform& p = Panel();
    ASSERT_EQ(p.childCount(), 24);
    // Entries 0 to 10 are free, 11 to 22 are for sale and 23 is the spacer. Names count from 1, so
    // entry 0 is "1 Color...".
    for (int i = 0; i < 23; ++i) {
        const std::string& name = p.GetChild(i).name();
        SCOPED_TRACE(name);
        EXPECT_EQ(name.rfind(std::to_string(i + 1) + " Colorfrizura11_fin_sk -> ", 0), 0u);
        auto& props = *p.GetChild(i).gameObject().GetComponent<game::ItemProperties>();
        const bool badge = HasBadge(p.GetChild(i));
        if (i < 11) {
            EXPECT_EQ(name.substr(name.size() - 2), "20");
            EXPECT_EQ(props.condition, "unlocked");
            EXPECT_FALSE(badge);
            continue;
        }
        // A purchase reads the id at characters 28 and 29; bought ones are free.
        const std::string id = name.substr(28, 2);
        EXPECT_EQ(name.substr(name.size() - 2), id);
        // The two ids that SetUp put into the store.
        const bool bought = id == "22" || id == "31";
        EXPECT_EQ(props.condition, bought ? "unlocked" : "locked99");
        EXPECT_EQ(badge, !bought);
    }
    EXPECT_EQ(p.GetChild(23).name(), "24 Colorfrizura11_fin_sk -> 99");
    // The counter ends one past the spacer's number, 24.
    EXPECT_EQ(s.lists.rBr, 25);
    // Hair cubes show one and a half times their colour.
    EXPECT_EQ(EntryColour(p.GetChild(0)), s.outfit.colors[1] * 1.5f);
    EXPECT_EQ(EntryColour(p.GetChild(11)),
              Color(212.0f / 255, 192.0f / 255, 139.0f / 255, 1) * 1.5f);

    // The marker sits on the first cube whatever the hair colour is.
    ASSERT_EQ(s.panels.selectorColorHair->parent().get(), &p.GetChild(0));
    EXPECT_TRUE(Near(s.panels.selectorColorHair->localPosition(), {0, 0, 1}));
    EXPECT_TRUE(Near(s.panels.selectorColorHair->localScale(),
                     s.panels.selectorHair->localScale() * 0.75f));

    // The hairstyle is worn in the current colour, alone.
    EXPECT_EQ(s.outfit.curHair->name(), "frizura11_fin_sk");
    EXPECT_TRUE(s.outfit.curHair->activeSelf());
    EXPECT_EQ(s.outfit.curHair->GetComponent<engine::Renderer>()->material()->color(),
              s.outfit.colors[4]);
    // The hairstyle worn at the start has to be hidden, or two would show at once.
    EXPECT_FALSE(s.outfit.doll->transform().Find("frizura07_fin_sk")->gameObject().activeSelf());
    EXPECT_FALSE(s.outfit.firstHair);
    EXPECT_TRUE(PanelShown() && FrameShown());
    EXPECT_EQ(s.stages.camMove, 8);
    EXPECT_EQ(s.stages.lastPosition, 8);
    EXPECT_TRUE(Near(s.stages.dollCollider->size, {2.5f, 19, 2.5f}));
    EXPECT_TRUE(Near(s.stages.lastColliderSize2, {2.5f, 19, 2.5f}));
    EXPECT_EQ(s.gesture.previousItemName, "frizura11_fin_sk");
    EXPECT_FALSE(Errors());
}

TEST_F(HairPanelTest, ASecondTapClosesThePanelAndLaterChoicesBuildNothing) {
    Choose("frizura11_fin_sk");
    auto s = c();
    // The same name at force 0 closes the panel. Unlike the shoe panel, it keeps its 24 entries
    // when closed.
    Choose("frizura11_fin_sk");
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(FrameShown());
    EXPECT_EQ(Panel().childCount(), 24);
    EXPECT_EQ(s.stages.camMove, 0);
    EXPECT_EQ(s.stages.lastPosition, 0);
    EXPECT_TRUE(Near(s.stages.dollCollider->size, {6.5f, 19, 3.5f}));
    EXPECT_TRUE(Near(s.stages.dollCollider->center, {-1, 0, 0}));
    EXPECT_EQ(s.gesture.previousItemName, "");

    // Another hairstyle only shows the panel: the cubes keep the first name and the marker
    // stays where a colour tap left it.
    s.panels.selectorColorHair->SetParent(&Panel().GetChild(5));
    Choose("frizura16_fin_sk");
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Panel().childCount(), 24);
    EXPECT_EQ(Panel().GetChild(0).name(), "1 Colorfrizura11_fin_sk -> 20");
    EXPECT_EQ(s.panels.selectorColorHair->parent().get(), &Panel().GetChild(5));
    EXPECT_EQ(s.outfit.curHair->name(), "frizura16_fin_sk");
    EXPECT_FALSE(Errors());
}

TEST_F(HairPanelTest, AFlingingSecondTapKeepsThePanelOpenAndTheThirdCloses) {
    Choose("frizura12_fin_sk");
    // The force keeps the panel open but clears the remembered name. The next tap at rest then
    // counts as a first one and remembers the name again, and only the tap after it closes.
    Choose("frizura12_fin_sk", 0.5f);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(c().gesture.previousItemName, "");
    Choose("frizura12_fin_sk");
    EXPECT_TRUE(PanelShown());
    Choose("frizura12_fin_sk");
    EXPECT_FALSE(PanelShown());
}

TEST_F(HairPanelTest, ZoomedOutTheColliderIsNotSavedAndTheSlotsDiffer) {
    auto s = c();
    s.stages.zoomedOutOnClick = true;
    // A copy, because the field itself is live and would follow any change made by the tap.
    const Vector3 saved = s.stages.lastColliderSize2;
    Choose("frizura17_fin_sk");
    EXPECT_TRUE(Near(s.stages.dollCollider->size, {6.5f, 19, 6.5f}));
    EXPECT_TRUE(Near(s.stages.lastColliderSize2, saved));
    EXPECT_EQ(s.stages.camMove, 13);
    // Only camMove takes the zoomed-out values 13 and 7; lastPosition still gets the normal 8 and
    // 0.
    EXPECT_EQ(s.stages.lastPosition, 8);
    Choose("frizura17_fin_sk");
    EXPECT_EQ(s.stages.camMove, 7);
    EXPECT_TRUE(Near(s.stages.dollCollider->size, {7.5f, 19, 7.5f}));
    EXPECT_EQ(s.stages.lastPosition, 0);
}

// With a valid clickedItem but no selected entry, the handler must stop before it builds cubes or
// changes the hair.
TEST_F(HairPanelTest, NoSelectedEntryDoesNothing) {
    auto s = c();
    s.lists.selectedItem = nullptr;
    s.gesture.clickedItem = "frizura11_fin_sk";
    s.panels.OtkljucanaFrizuraSelected();
    EXPECT_EQ(Panel().childCount(), 0);
    EXPECT_EQ(s.outfit.curHair->name(), "frizura07_fin_sk");
}
