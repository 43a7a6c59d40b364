// Free and locked garments tapped in the item list of the real wardrobe.
#include <vector>

#include "tests/wardrobe/PickingFixture.h"

using namespace picking_test;

namespace {

struct WearCase {
    const char* button;
    const char* entry;
    engine::Ref<GameObject> game::Outfit::*worn;
    engine::Ref<GameObject> game::Panels::*panel;
    // Used only as text in a failure message; the check itself looks at the names of the panel's
    // entries.
    const char* builder;
    // Expected both as the camera's move and as the remembered position, which agree in the normal
    // view.
    int openSlot;
    Vector3 collider;
    // Doll objects shown and hidden after the tap.
    std::vector<const char*> shown, hidden;
};

}  // namespace

TEST_F(PickingTest, AFreeGarmentIsWornHidesWhatItExcludesAndOpensItsPanel) {
    // The rows share one wardrobe and build on each other. The dress hides the top and trousers,
    // the top then hides the dress, and the trousers row expects majica13 from the row before it
    // to be still on. Reordering them breaks the shown and hidden lists.
    const WearCase cases[] = {
        {"Button_Dress",
         "haljina12_fin_sk",
         &game::Outfit::curDress,
         &game::Panels::colorHolderDress,
         "haljina12odabrana",
         10,
         {4.25f, 19, 4.25f},
         {"haljina12_fin_sk"},
         {"majica12_fin_sk", "pantalone10_fin_sk", "haljina13_fin_sk"}},
        {"Button_Top",
         "majica13_fin_sk",
         &game::Outfit::curTop,
         &game::Panels::colorHolderTop,
         "majica13odabrana",
         9,
         {2.5f, 19, 2.5f},
         {"majica13_fin_sk"},
         {"majica12_fin_sk", "haljina12_fin_sk"}},
        {"Button_Pants",
         "pantalone14_fin_sk",
         &game::Outfit::curPants,
         &game::Panels::colorHolderPants,
         "pantalone14odabrane",
         11,
         {4, 19, 4},
         {"pantalone14_fin_sk", "majica13_fin_sk"},
         {"pantalone10_fin_sk", "haljina12_fin_sk"}},
        {"Button_Shoes",
         "obuca12_R_fin_sk",
         &game::Outfit::curShoes,
         &game::Panels::colorHolderShoes,
         "obucaBezTeksturaOdabrana",
         12,
         {2.5f, 19, 2.5f},
         {"obuca12_R_fin_sk", "obuca12_L_fin_sk"},
         {"obuca13_R_fin_sk", "obuca13_L_fin_sk"}},
    };
    for (const WearCase& cs : cases) {
        SCOPED_TRACE(cs.entry);
        OpenList(cs.button);
        // Tap needs the entry within reach, so the list is first moved until the entry stands
        // where the first one was.
        ShowEntry(cs.entry);
        Tap(cs.entry);
        auto s = c();
        // Stops here if nothing is worn, because the next line reads the name through this
        // reference.
        ASSERT_TRUE(s.outfit.*cs.worn);
        EXPECT_EQ((s.outfit.*cs.worn)->name(), cs.entry);
        for (const char* n : cs.shown)
            EXPECT_TRUE(Doll(n).activeSelf()) << n;
        for (const char* n : cs.hidden)
            EXPECT_FALSE(Doll(n).activeSelf()) << n;
        // The builder filled the kind's panel with entries named after the chosen item.
        ASSERT_GT((s.panels.*cs.panel)->transform().childCount(), 0);
        EXPECT_NE((s.panels.*cs.panel)->transform().GetChild(0).name().find(cs.entry),
                  std::string::npos)
            << cs.builder;
        EXPECT_TRUE(s.panels.colorPickerBound->gameObject().activeSelf());
        EXPECT_TRUE((s.panels.*cs.panel)->activeSelf());
        EXPECT_EQ(s.gesture.selectedItemName, cs.entry);
        // Storing the name arms the toggle: a second tap on the same entry would now close the
        // panel.
        EXPECT_EQ(s.gesture.previousItemName, cs.entry);
        EXPECT_EQ(s.stages.camMove, cs.openSlot);
        EXPECT_EQ(s.stages.lastPosition, cs.openSlot);
        EXPECT_TRUE(Near(s.stages.dollCollider->size, cs.collider));
        EXPECT_TRUE(Near(s.stages.dollCollider->center, {0, 0, 0}));
        EXPECT_TRUE(Near(s.stages.lastColliderSize2, cs.collider));
        EXPECT_EQ(s.lists.category, cs.entry);
        // The buy dialog still hangs on the bottom menu. For a locked garment it would have moved
        // to the tapped entry, as the next test checks.
        EXPECT_EQ(s.wallet.zzBuyItem->transform().parentPtr(), s.stages.bottomMenu.get());
        // Gives the camera and the panel time to settle before the next category is opened.
        Frames(30);
    }
    EXPECT_FALSE(Errors());
}

TEST_F(PickingTest, ALockedGarmentGoesToTheBuyDialogAndIsNotWorn) {
    OpenList("Button_Top");
    ShowEntry("majica01_fin_sk");
    Tap("majica01_fin_sk");
    // The buy dialog opened on the tapped entry.
    EXPECT_EQ(c().wallet.zzBuyItem->transform().parentPtr(), &c().lists.selectedItem->transform());
    EXPECT_NE(c().outfit.curTop->name(), "majica01_fin_sk");
    EXPECT_FALSE(Doll("majica01_fin_sk").activeSelf());
    // No colour panel is built for a garment that was not put on, and the log would show it if one
    // were.
    EXPECT_FALSE(Logged("BuildColorPanel"));
    // The list marker still shows what was tapped.
    EXPECT_EQ(c().panels.selectorTop->parent()->name(), "majica01_fin_sk");
    EXPECT_TRUE(Near(c().panels.selectorTop->localScale(), {1.5f, 1.5f, 1.5f}));
}
