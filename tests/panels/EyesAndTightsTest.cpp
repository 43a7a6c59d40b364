// Eye and tights entries on the real wardrobe, and the toggle that every handler here shares.
#include <functional>

#include "tests/panels/PanelsRun.h"

using namespace panels_test;

namespace {

class EyesAndTightsTest : public PanelsRun {
  protected:
    void SetUp() override {
        Start([](engine::Engine& e) {
            // A picture under the bare-legs name must not be worn.
            e.resources.Register("Carapa01",
                                 [] { return std::make_shared<engine::Texture>(1, 1); });
        });
    }
    void TapEntry(const std::string& name) {
        c().clickedItem = c().releasedItem = name;
        if (name.rfind("_oko", 0) == 0)
            c().OkoSelected();
        else
            c().CarapaSelected();
    }
    engine::Material& Body() { return MaterialOf("Telo"); }
};

}  // namespace

TEST_F(EyesAndTightsTest, AnEyeEntryPutsItsPictureOnBothEyes) {
    c().ucitajHair();
    TapEntry("_oko03");
    for (auto* eye : {&c().okoD, &c().okoL})
        EXPECT_EQ((*eye)->GetComponent<engine::Renderer>()->material()->mainTexture(),
                  Picture("_oko03"));
    EXPECT_EQ(c().tempOko, Picture("_oko03"));
    EXPECT_FALSE(c().firstOko);
    EXPECT_EQ(c().category, "_oko03");
    EXPECT_TRUE(c().makeupHolder->activeSelf());
    EXPECT_TRUE(c().colorPickerBound->gameObject().activeSelf());
    EXPECT_TRUE(c().selectorSminka->gameObject().activeSelf());
    EXPECT_EQ(c().selectorOko->parentPtr(),
              c().hairScrollerHolder->transform().Find("_oko03").get());
    EXPECT_FLOAT_EQ(c().selectorOko->position().z, c().selectorNeutralPosition.z);
    EXPECT_TRUE(Near(c().dollCollider->size, {2.5f, 19, 2.5f}));
    EXPECT_TRUE(Near(c().lastColliderSize2, {2.5f, 19, 2.5f}));
}

TEST_F(EyesAndTightsTest, TightsGoIntoTheBodyDecalAndBareLegsClearIt) {
    c().ucitajShoes();
    TapEntry("Carapa08");
    EXPECT_EQ(Body().GetTexture("_DecalTex"), Picture("Carapa08"));
    EXPECT_EQ(c().tempCarapa, Picture("Carapa08"));
    EXPECT_TRUE(Logged("Carapa Carapa08"));
    EXPECT_FALSE(c().firstCarapa);
    TapEntry("Carapa01");
    EXPECT_EQ(Body().GetTexture("_DecalTex"), nullptr);
    EXPECT_EQ(c().tempCarapa, nullptr);
    // The tights survive a skin change.
    TapEntry("Carapa09");
    c().clickedItem = "Skin03";
    c().promeniKozu();
    EXPECT_EQ(Body().GetTexture("_DecalTex"), Picture("Carapa09"));
}

TEST_F(EyesAndTightsTest, LockedTightsOpenTheBuyDialogAndKeepTheLegs) {
    c().ucitajShoes();
    TapEntry("Carapa08");
    TapEntry("Carapa03");
    // The buy dialog opened on the tapped entry.
    EXPECT_EQ(c().zzBuyItem->transform().parentPtr(), &c().selectedItem->transform());
    EXPECT_EQ(Body().GetTexture("_DecalTex"), Picture("Carapa08"));
    EXPECT_EQ(c().selectedItem->name(), "Carapa03");
    EXPECT_EQ(c().category, "Carapa03");
    EXPECT_EQ(c().selectorCarapa->parentPtr(),
              c().hairScrollerHolder->transform().Find("Carapa03").get());
}

TEST_F(EyesAndTightsTest, TightsShowTheShoePanelAsBuiltAndClosingEmptiesIt) {
    c().ucitajShoes();
    GameObject& cube = engine::Instantiate(*c().colorCube);
    cube.transform().SetParent(&c().colorHolderShoes->transform());
    c().colorHolderShoes->SetActive(false);
    TapEntry("Carapa08");
    EXPECT_TRUE(c().colorHolderShoes->activeSelf());
    EXPECT_EQ(c().colorHolderShoes->transform().childCount(), 1);
    for (auto* panel : {&c().colorHolder, &c().colorHolderTop, &c().colorHolderDress,
                        &c().colorHolderPants, &c().colorHolderAcc})
        EXPECT_FALSE((*panel)->activeSelf());
    c().force = 0;
    TapEntry("Carapa08");
    EXPECT_FALSE(c().colorHolderShoes->activeSelf());
    EXPECT_EQ(c().colorHolderShoes->transform().childCount(), 0);
}

// Every handler here opens its panel on the first tap and closes it on a second tap at rest.
TEST_F(EyesAndTightsTest, ASecondTapAtRestClosesWithTheHandlersSlots) {
    struct Case {
        const char* what;
        int open, closed;
        Vector3 closedSize, closedCenter;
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
            if (entry)
                what[0] == '_' ? c().ucitajHair() : c().ucitajShoes();
            std::function<GameObject&()> panel = [&]() -> GameObject& {
                return what[0] == '_' ? *c().makeupHolder
                       : entry        ? *c().colorHolderShoes
                                      : *c().accScrollerHolder;
            };
            auto tap = [&] {
                if (entry)
                    TapEntry(what);
                else
                    TapKind(Kind(what));
            };
            c().previousItemName.clear();
            c().zoomedOutOnClick = zoomed;
            c().force = 0;
            c().lastPosition = -5;
            c().lastColliderSize2 = {1, 1, 1};
            tap();
            EXPECT_TRUE(panel().activeSelf());
            EXPECT_EQ(c().camMove, zoomed ? 13 : cs.open);
            const int openPosition = zoomed && cs.keepsLastPositionZoomedOut ? -5 : cs.open;
            EXPECT_EQ(c().lastPosition, openPosition);
            if (entry) {
                EXPECT_TRUE(Near(c().dollCollider->size,
                                 zoomed ? Vector3{6.5f, 19, 6.5f} : Vector3{2.5f, 19, 2.5f}));
                // The zoomed-out view does not remember its collider.
                EXPECT_TRUE(Near(c().lastColliderSize2,
                                 zoomed ? Vector3{1, 1, 1} : Vector3{2.5f, 19, 2.5f}));
            }

            tap();
            EXPECT_FALSE(panel().activeSelf());
            EXPECT_EQ(c().camMove, zoomed ? 7 : cs.closed);
            EXPECT_EQ(c().lastPosition, openPosition == -5 ? -5 : cs.closed);
            EXPECT_TRUE(
                Near(c().dollCollider->size, zoomed ? Vector3{7.5f, 19, 7.5f} : cs.closedSize));
            EXPECT_TRUE(Near(c().dollCollider->center, zoomed ? Vector3{} : cs.closedCenter));
            EXPECT_EQ(c().previousItemName, "");
            if (entry) {
                EXPECT_FALSE(c().colorPickerBound->gameObject().activeSelf());
            }

            // While the list still coasts upward a second tap only disarms the toggle.
            c().force = 0.2f;
            tap();
            tap();
            EXPECT_TRUE(panel().activeSelf());
            EXPECT_EQ(c().previousItemName, "");
            tap();
            EXPECT_TRUE(panel().activeSelf());
        }
    }
}

TEST_F(EyesAndTightsTest, SwitchingStripKindsKeepsTheStripOpen) {
    OpenStrip(Kind("Naocare"));
    TapKind(Kind("Torbica"));
    EXPECT_TRUE(c().accScrollerHolder->activeSelf());
    EXPECT_EQ(c().camMove, 11);
    EXPECT_EQ(Tile(0).name(), "_notasna");
}

TEST_F(EyesAndTightsTest, TappingAnEyeEntryOnTheScreenChangesTheEyes) {
    c().ucitajHair();
    Frames(1);
    Tap("_oko02");
    EXPECT_EQ(c().okoL->GetComponent<engine::Renderer>()->material()->mainTexture(),
              Picture("_oko02"));
}
