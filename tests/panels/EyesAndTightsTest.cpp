// Eye and tights entries on the real wardrobe, and the toggle that every handler here shares.
#include <functional>

#include "tests/panels/PanelsRun.h"

using namespace panels_test;

namespace {

// Calls the eye and tights handlers on a started wardrobe and reads back what they change: the
// doll's materials, the open panel, the marker, and the camera and collider state. Tests of single
// entries first load a list with ucitajHair or ucitajShoes, then tap through TapEntry, which picks
// the handler by name. A repeated tap is judged by gesture.previousItemName and gesture.force, so
// those two fields carry state from one tap to the next. The toggle test runs the accessory kinds
// through the same sequence, and the last test goes through a tap on the screen instead.
class EyesAndTightsTest : public PanelsRun {
  protected:
    void SetUp() override {
        Start([](engine::Engine& e) {
            // A picture under the bare-legs name must not be worn.
            e.resources.Register("Carapa01",
                                 [] { return std::make_shared<engine::Texture>(1, 1); });
        });
    }
    // Leaves the state of a press and release on the same entry, then calls the handler. "_oko03"
    // starts with "_oko" and goes to OkoSelected; every other name, such as "Carapa08", goes to
    // CarapaSelected, so pass only names of these two families.
    void TapEntry(const std::string& name) {
        c().gesture.clickedItem = c().gesture.releasedItem = name;
        if (name.rfind("_oko", 0) == 0)
            c().panels.OkoSelected();
        else
            c().panels.CarapaSelected();
    }
    engine::Material& Body() { return MaterialOf("Telo"); }
};

}  // namespace

TEST_F(EyesAndTightsTest, AnEyeEntryPutsItsPictureOnBothEyes) {
    c().lists.ucitajHair();
    TapEntry("_oko03");
    for (auto* eye : {&c().outfit.okoD, &c().outfit.okoL})
        EXPECT_EQ((*eye)->GetComponent<engine::Renderer>()->material()->mainTexture(),
                  Picture("_oko03"));
    EXPECT_EQ(c().outfit.tempOko, Picture("_oko03"));
    EXPECT_FALSE(c().outfit.firstOko);
    EXPECT_EQ(c().lists.category, "_oko03");
    EXPECT_TRUE(c().panels.makeupHolder->activeSelf());
    EXPECT_TRUE(c().panels.colorPickerBound->gameObject().activeSelf());
    EXPECT_TRUE(c().panels.selectorSminka->gameObject().activeSelf());
    EXPECT_EQ(c().panels.selectorOko->parentPtr(),
              c().lists.hairScrollerHolder->transform().Find("_oko03").get());
    EXPECT_FLOAT_EQ(c().panels.selectorOko->position().z, c().panels.selectorNeutralPosition.z);
    // Opening narrows the collider and also stores the new size in lastColliderSize2; zoomed out,
    // the stored size stays as it was.
    EXPECT_TRUE(Near(c().stages.dollCollider->size, {2.5f, 19, 2.5f}));
    EXPECT_TRUE(Near(c().stages.lastColliderSize2, {2.5f, 19, 2.5f}));
}

TEST_F(EyesAndTightsTest, TightsGoIntoTheBodyDecalAndBareLegsClearIt) {
    c().lists.ucitajShoes();
    TapEntry("Carapa08");
    EXPECT_EQ(Body().GetTexture("_DecalTex"), Picture("Carapa08"));
    EXPECT_EQ(c().outfit.tempCarapa, Picture("Carapa08"));
    EXPECT_TRUE(Logged("Carapa Carapa08"));
    EXPECT_FALSE(c().outfit.firstCarapa);
    // SetUp registered a picture under this name, so a null decal shows that the entry clears the
    // slot, not that its picture was not found.
    TapEntry("Carapa01");
    EXPECT_EQ(Body().GetTexture("_DecalTex"), nullptr);
    EXPECT_EQ(c().outfit.tempCarapa, nullptr);
    // The tights survive a skin change.
    TapEntry("Carapa09");
    c().gesture.clickedItem = "Skin03";
    c().lists.promeniKozu();
    EXPECT_EQ(Body().GetTexture("_DecalTex"), Picture("Carapa09"));
}

TEST_F(EyesAndTightsTest, LockedTightsOpenTheBuyDialogAndKeepTheLegs) {
    c().lists.ucitajShoes();
    // An unlocked pair is worn first, so that the locked tap has something to keep: the decal must
    // still be Carapa08 afterwards.
    TapEntry("Carapa08");
    TapEntry("Carapa03");
    // The buy dialog opened on the tapped entry.
    EXPECT_EQ(c().wallet.zzBuyItem->transform().parentPtr(), &c().lists.selectedItem->transform());
    EXPECT_EQ(Body().GetTexture("_DecalTex"), Picture("Carapa08"));
    // Selection, category and marker all move to the locked entry, although it is not worn.
    EXPECT_EQ(c().lists.selectedItem->name(), "Carapa03");
    EXPECT_EQ(c().lists.category, "Carapa03");
    EXPECT_EQ(c().panels.selectorCarapa->parentPtr(),
              c().lists.hairScrollerHolder->transform().Find("Carapa03").get());
}

TEST_F(EyesAndTightsTest, TightsShowTheShoePanelAsBuiltAndClosingEmptiesIt) {
    c().lists.ucitajShoes();
    // One cube added by hand tells showing from building: the count stays 1 when the tap opens the
    // panel and falls to 0 when the second tap closes it. The panel is hidden first so that the
    // active check proves the tap's work.
    GameObject& cube = engine::Instantiate(*c().lists.colorCube);
    cube.transform().SetParent(&c().panels.colorHolderShoes->transform());
    c().panels.colorHolderShoes->SetActive(false);
    TapEntry("Carapa08");
    EXPECT_TRUE(c().panels.colorHolderShoes->activeSelf());
    EXPECT_EQ(c().panels.colorHolderShoes->transform().childCount(), 1);
    for (auto* panel :
         {&c().panels.colorHolder, &c().panels.colorHolderTop, &c().panels.colorHolderDress,
          &c().panels.colorHolderPants, &c().panels.colorHolderAcc})
        EXPECT_FALSE((*panel)->activeSelf());
    c().gesture.force = 0;
    TapEntry("Carapa08");
    EXPECT_FALSE(c().panels.colorHolderShoes->activeSelf());
    EXPECT_EQ(c().panels.colorHolderShoes->transform().childCount(), 0);
}

// Every handler here opens its panel on the first tap and closes it on a second tap at rest.
TEST_F(EyesAndTightsTest, ASecondTapAtRestClosesWithTheHandlersSlots) {
    struct Case {
        const char* what;
        // Values of camMove after the opening and the closing tap in the normal view. In each row
        // closed is open minus 8, as 12 and 4 for Carapa10; zoomed out, the loop expects 13 and 7
        // for every row.
        int open, closed;
        Vector3 closedSize, closedCenter;
        // When true, taps in the zoomed-out view leave lastPosition untouched, both on opening and
        // on closing.
        bool keepsLastPositionZoomedOut;
    };
    const Case cases[] = {
        {"_oko02", 8, 0, {6.5f, 19, 3.5f}, {-1, 0, 0}, false},
        {"Carapa10", 12, 4, {6.5f, 19, 3.5f}, {-1, 0, 0}, false},
        {"Naocare", 8, 0, {9, 19, 3.5f}, {-2.5f, 0, 0}, false},
        {"Narukvica", 9, 1, {9, 19, 3.5f}, {-2.5f, 0, 0}, false},
        {"Ogrlica", 8, 0, {9, 19, 3.5f}, {-2.5f, 0, 0}, false},
        {"Torbica", 11, 3, {9, 19, 3.5f}, {-2.5f, 0, 0}, true},
    };
    for (const Case& cs : cases) {
        for (bool zoomed : {false, true}) {
            SCOPED_TRACE(std::string(cs.what) + (zoomed ? " zoomed out" : ""));
            const std::string what = cs.what;
            const bool entry = what[0] == '_' || what.rfind("Carapa", 0) == 0;
            // Both kinds of entry are looked up under hairScrollerHolder, so the matching list is
            // loaded again for each pass.
            if (entry)
                what[0] == '_' ? c().lists.ucitajHair() : c().lists.ucitajShoes();
            // Looks the holder up at each call. The reference return type has to be spelled out,
            // because a deduced one would be a GameObject by value.
            std::function<GameObject&()> panel = [&]() -> GameObject& {
                return what[0] == '_' ? *c().panels.makeupHolder
                       : entry        ? *c().panels.colorHolderShoes
                                      : *c().lists.accScrollerHolder;
            };
            auto tap = [&] {
                if (entry)
                    TapEntry(what);
                else
                    TapKind(Kind(what));
            };
            // All passes share one wardrobe, and each ends with its panel open and a name
            // remembered, so the state is reset here. The empty name makes the next tap count as a
            // first one; -5 and {1, 1, 1} are values no tap is expected to write, so an untouched
            // field can be recognised.
            c().gesture.previousItemName.clear();
            c().stages.zoomedOutOnClick = zoomed;
            c().gesture.force = 0;
            c().stages.lastPosition = -5;
            c().stages.lastColliderSize2 = {1, 1, 1};
            tap();
            EXPECT_TRUE(panel().activeSelf());
            EXPECT_EQ(c().stages.camMove, zoomed ? 13 : cs.open);
            // Zoomed out, Torbica keeps the -5 set above, while _oko02 still stores 8 even though
            // camMove went to 13.
            const int openPosition = zoomed && cs.keepsLastPositionZoomedOut ? -5 : cs.open;
            EXPECT_EQ(c().stages.lastPosition, openPosition);
            if (entry) {
                EXPECT_TRUE(Near(c().stages.dollCollider->size,
                                 zoomed ? Vector3{6.5f, 19, 6.5f} : Vector3{2.5f, 19, 2.5f}));
                // The zoomed-out view does not remember its collider.
                EXPECT_TRUE(Near(c().stages.lastColliderSize2,
                                 zoomed ? Vector3{1, 1, 1} : Vector3{2.5f, 19, 2.5f}));
            }

            tap();
            EXPECT_FALSE(panel().activeSelf());
            EXPECT_EQ(c().stages.camMove, zoomed ? 7 : cs.closed);
            EXPECT_EQ(c().stages.lastPosition, openPosition == -5 ? -5 : cs.closed);
            EXPECT_TRUE(Near(c().stages.dollCollider->size,
                             zoomed ? Vector3{7.5f, 19, 7.5f} : cs.closedSize));
            EXPECT_TRUE(
                Near(c().stages.dollCollider->center, zoomed ? Vector3{} : cs.closedCenter));
            EXPECT_EQ(c().gesture.previousItemName, "");
            if (entry) {
                EXPECT_FALSE(c().panels.colorPickerBound->gameObject().activeSelf());
            }

            // While the list still coasts upward a second tap only disarms the toggle.
            c().gesture.force = 0.2f;
            tap();
            tap();
            EXPECT_TRUE(panel().activeSelf());
            EXPECT_EQ(c().gesture.previousItemName, "");
            tap();
            EXPECT_TRUE(panel().activeSelf());
        }
    }
}

// A tap on another kind is not a second tap: the shared strip stays up, refilled, and the camera
// takes the opening slot of Torbica, 11.
TEST_F(EyesAndTightsTest, SwitchingStripKindsKeepsTheStripOpen) {
    OpenStrip(Kind("Naocare"));
    TapKind(Kind("Torbica"));
    EXPECT_TRUE(c().lists.accScrollerHolder->activeSelf());
    EXPECT_EQ(c().stages.camMove, 11);
    EXPECT_EQ(Tile(0).name(), "_notasna");
}

TEST_F(EyesAndTightsTest, TappingAnEyeEntryOnTheScreenChangesTheEyes) {
    c().lists.ucitajHair();
    Frames(1);
    Tap("_oko02");
    EXPECT_EQ(c().outfit.okoL->GetComponent<engine::Renderer>()->material()->mainTexture(),
              Picture("_oko02"));
}
