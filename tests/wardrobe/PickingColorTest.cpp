// Colour cubes built into their panels by the catalog and tapped: which material takes the
// colour, with which factor, and when the rim comes along.
#include "engine/core/Engine.h"
#include "game/wardrobe/GarmentKind.h"
#include "tests/support/Colors.h"
#include "tests/wardrobe/PickingFixture.h"

using namespace picking_test;
using engine::Color;
using testing_support::kRim;

namespace {

const Color kC{0.8f, 0.4f, 0.2f, 1};

class PickingColorTest : public PickingTest {
  protected:
    void SetUp() override {
        PickingTest::SetUp();
        c().colorPickerBound->gameObject().SetActive(true);
    }
    // One cube of colour `col` in the panel for the item `item`; returns its name.
    std::string Cube(const std::string& item, engine::Ref<GameObject> panel, const Color& col) {
        c().category = item;
        c().pomPos = 0;
        c().LoadColors(1, c().colorCube, panel, col, 5, 0, "");
        return c().newItem->name();
    }
    // Wears `name` as the kind's garment without the list, so only the colour tap is tested.
    void Wear(engine::Ref<GameObject> game::Scrolling::*worn, const std::string& name) {
        c().*worn = engine::RefTo(Doll(name));
    }
};

}  // namespace

TEST_F(PickingColorTest, EachKindColoursItsOwnMaterial) {
    using S = game::Scrolling;
    struct Case {
        int kind;
        engine::Ref<GameObject> S::*worn;
        engine::Ref<GameObject> S::*panel;
        Color S::*current;
        const char* garment;
        Color slot0, slot1;  // slot1 unused for one material
        bool two;
    };
    const Color black = Color::black();
    const Case cases[] = {
        {game::kTop,
         &S::curTop,
         &S::colorHolderTop,
         &S::curColorTop,
         "majica13_fin_sk",
         kC,
         {},
         false},
        {game::kDress, &S::curDress, &S::colorHolderDress, &S::curColorDress, "haljina13_fin_sk",
         kC * 0.7f, kC, true},
        {game::kDress,
         &S::curDress,
         &S::colorHolderDress,
         &S::curColorDress,
         "haljina12_fin_sk",
         kC,
         {},
         false},
        {game::kPants, &S::curPants, &S::colorHolderPants, &S::curColorPants, "pantalone12_fin_sk",
         black, kC, true},
        {game::kPants,
         &S::curPants,
         &S::colorHolderPants,
         &S::curColorPants,
         "pantalone14_fin_sk",
         kC,
         {},
         false},
        {game::kShoes, &S::curShoes, &S::colorHolderShoes, &S::curColorShoes, "obuca13_R_fin_sk",
         black, kC, true},
        {game::kShoes,
         &S::curShoes,
         &S::colorHolderShoes,
         &S::curColorShoes,
         "obuca02_R_fin_sk",
         kC,
         {},
         false},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.garment);
        Wear(cs.worn, cs.garment);
        Mat(cs.garment, cs.two ? 1 : 0)
            .SetTexture("_DecalTex", engine::Resources::Load<engine::Texture>("obuca01Decal"));
        Hit(Cube(cs.garment, c().*cs.panel, kC));
        c().ApplyGarmentColor(cs.kind);
        EXPECT_TRUE(Near(c().*cs.current, kC));
        std::vector<std::string> worn = {cs.garment};
        if (cs.kind == game::kShoes)
            worn.push_back(std::string(cs.garment).replace(8, 1, "L"));
        for (const std::string& g : worn) {
            SCOPED_TRACE(g);
            EXPECT_TRUE(Near(Mat(g, 0).color(), cs.slot0));
            Material& coloured = Mat(g, cs.two ? 1 : 0);
            if (cs.two) {
                EXPECT_TRUE(Near(coloured.color(), cs.slot1));
            }
            EXPECT_TRUE(Near(coloured.GetColor("_RimColor"), kRim));
        }
        // Two-material trousers and shoes lose their decal to a plain colour; a dress keeps it.
        const bool decalGone = cs.two && cs.kind != game::kDress;
        EXPECT_EQ(Mat(cs.garment, cs.two ? 1 : 0).GetTexture("_DecalTex") == nullptr, decalGone);
        EXPECT_EQ(c().selectorColorTop->parentPtr() == &c().newItem->transform() ||
                      c().selectorColorDress->parentPtr() == &c().newItem->transform() ||
                      c().selectorColorPants->parentPtr() == &c().newItem->transform() ||
                      c().selectorColorShoes->parentPtr() == &c().newItem->transform(),
                  true);
        c().DeleteChilds2(c().*cs.panel);
    }
    EXPECT_FALSE(Errors());
}

TEST_F(PickingColorTest, TheRimComesOnlyWhereTheMaterialHasOne) {
    Wear(&game::Scrolling::curTop, "majica13_fin_sk");
    R("majica13_fin_sk").setMaterial(std::make_shared<Material>("plain"));
    Hit(Cube("majica13_fin_sk", c().colorHolderTop, kC));
    c().ApplyGarmentColor(game::kTop);
    EXPECT_TRUE(Near(Mat("majica13_fin_sk").color(), kC));
    EXPECT_FALSE(Mat("majica13_fin_sk").HasProperty("_RimColor"));
}

TEST_F(PickingColorTest, AHairCubeColoursTheHairAtThreeQuarters) {
    Hit(Cube(c().curHair->name(), c().colorHolder, kC));
    engine::Ref<GameObject> cube = c().newItem;
    cube->GetComponent<engine::Renderer>()->material()->setColor({0.8f, 0.4f, 0.4f, 1});
    c().lastWasTexture = true;
    c().ApplyHairColor();
    EXPECT_TRUE(Near(Mat(c().curHair->name()).color(), {0.6f, 0.3f, 0.3f, 0.75f}));
    EXPECT_FALSE(c().lastWasTexture);
    EXPECT_TRUE(c().selectorColorHair->gameObject().activeSelf());
    EXPECT_EQ(c().selectorColorHair->parentPtr(), &cube->transform());
}

TEST_F(PickingColorTest, ALockedHairCubeGoesToTheBuyDialog) {
    const Color before = Mat(c().curHair->name()).color();
    c().category = c().curHair->name();
    c().pomPos = 0;
    c().LoadColorsZaFrizure(12, c().colorCube, c().colorHolder, kC, "06", 1, Color::white(), "",
                            Color::white(), "locked");
    Hit(c().newItem->name());
    c().ApplyHairColor();
    // The buy dialog opened on the tapped entry.
    EXPECT_EQ(c().zzBuyItem->transform().parentPtr(), &c().selectedItem->transform());
    EXPECT_TRUE(Near(Mat(c().curHair->name()).color(), before));
}

TEST_F(PickingColorTest, PatternedModelsTakeTheirOwnDecal) {
    // A top with a texture on: the colour clears it, except this top's own pattern.
    Wear(&game::Scrolling::curTop, "majica09_fin_sk");
    Mat("majica09_fin_sk")
        .setMainTexture(engine::Resources::Load<engine::Texture>("GenTextures/TeksturaA05"));
    c().lastWasTexture = true;
    Hit(Cube("majica09_fin_sk", c().colorHolderTop, kC));
    c().ApplyGarmentColor(game::kTop);
    EXPECT_EQ(Mat("majica09_fin_sk").GetTexture("_DecalTex"),
              engine::Resources::Load<engine::Texture>("majica10Decal"));
    EXPECT_TRUE(c().lastWasTexture);
    EXPECT_NE(Mat("majica09_fin_sk").mainTexture(), nullptr);

    Wear(&game::Scrolling::curDress, "haljina09_fin_sk");
    Hit(Cube("haljina09_fin_sk", c().colorHolderDress, kC));
    c().ApplyGarmentColor(game::kDress);
    Material& dress = Mat("haljina09_fin_sk");
    EXPECT_EQ(dress.GetTexture("_DecalTex"),
              engine::Resources::Load<engine::Texture>("haljina09Decal"));
    EXPECT_TRUE(Near(dress.color(), kC * 0.7f));
    EXPECT_TRUE(Near(dress.GetColor("_DecalColor"), kC));
}

TEST_F(PickingColorTest, AColourClearsTheGameTextureOnceAfterATexture) {
    Wear(&game::Scrolling::curTop, "majica13_fin_sk");
    Material& top = Mat("majica13_fin_sk");
    top.setMainTexture(engine::Resources::Load<engine::Texture>("GenTextures/TeksturaA05"));
    c().lastWasTexture = true;
    Hit(Cube("majica13_fin_sk", c().colorHolderTop, kC));
    c().ApplyGarmentColor(game::kTop);
    EXPECT_EQ(top.mainTexture(), nullptr);
    EXPECT_FALSE(c().lastWasTexture);
}

TEST_F(PickingColorTest, AMakeupTilePutsItsPictureOnTheHead) {
    Hit("sminka01");
    c().makeupHolder->SetActive(true);
    Frames(1);
    c().ApplyMakeup();
    auto picture = engine::Resources::Load<engine::Texture>("sminka01");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(c().tempMats.at(1)->GetTexture("_DecalTex"), picture);
    EXPECT_EQ(c().selectorSminka->parent()->name(), "sminka01");
    EXPECT_TRUE(Near(c().selectorSminka->localScale(), {1.5f, 1.5f, 1.5f}));
    EXPECT_TRUE(c().selectorSminka->gameObject().activeSelf());
}
