// Colour cubes built into their panels by the catalog and tapped: which material takes the
// colour, with which factor, and when the rim comes along.
#include "engine/core/Engine.h"
#include "game/data/ItemKinds.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/support/Colors.h"
#include "tests/wardrobe/PickingFixture.h"

using namespace picking_test;
using engine::Color;
using testing_support::kRim;

namespace {

// Three different channels, so a swapped or wrongly scaled one shows up in the comparisons.
const Color kC{0.8f, 0.4f, 0.2f, 1};

class PickingColorTest : public PickingTest {
  protected:
    void SetUp() override {
        PickingTest::SetUp();
        c().panels.colorPickerBound->gameObject().SetActive(true);
    }
    // One cube of colour `col` in the panel for the item `item`; returns its name.
    std::string Cube(const std::string& item, engine::Ref<GameObject> panel, const Color& col) {
        // The category is set before building because the entry belongs to this garment, and the
        // tests need not have tapped that garment in a list first. LoadColors leaves the finished
        // cube in newItem, which is how its name gets back to the caller for Hit.
        c().lists.category = item;
        c().lists.pomPos = 0;
        c().lists.LoadColors(1, c().lists.colorCube, panel, col, 5, 0, "");
        return c().lists.newItem->name();
    }
    // Wears `name` as the kind's garment without the list, so only the colour tap is tested.
    void Wear(engine::Ref<GameObject> game::Outfit::*worn, const std::string& name) {
        c().outfit.*worn = engine::RefTo(Doll(name));
    }
};

}  // namespace

TEST_F(PickingColorTest, EachKindColoursItsOwnMaterial) {
    struct Case {
        game::ItemKind kind;
        engine::Ref<GameObject> game::Outfit::*worn;
        engine::Ref<GameObject> game::Panels::*panel;
        Color game::Outfit::*current;
        const char* garment;
        Color slot0, slot1;  // slot1 unused for one material
        // Chooses the slot that should take the plain colour: 1 for two materials, 0 for one. The
        // decal is planted in, and looked for in, that same slot.
        bool two;
    };
    const Color black = Color::black();
    // With two materials the plain colour goes to slot 1. Slot 0 turns black on trousers and
    // shoes, but on the dress it takes 0.7 of the colour, so red 0.8 becomes 0.56.
    const Case cases[] = {
        {game::ItemKind::Top,
         &game::Outfit::curTop,
         &game::Panels::colorHolderTop,
         &game::Outfit::curColorTop,
         "majica13_fin_sk",
         kC,
         {},
         false},
        {game::ItemKind::Dress, &game::Outfit::curDress, &game::Panels::colorHolderDress,
         &game::Outfit::curColorDress, "haljina13_fin_sk", kC * 0.7f, kC, true},
        {game::ItemKind::Dress,
         &game::Outfit::curDress,
         &game::Panels::colorHolderDress,
         &game::Outfit::curColorDress,
         "haljina12_fin_sk",
         kC,
         {},
         false},
        {game::ItemKind::Pants, &game::Outfit::curPants, &game::Panels::colorHolderPants,
         &game::Outfit::curColorPants, "pantalone12_fin_sk", black, kC, true},
        {game::ItemKind::Pants,
         &game::Outfit::curPants,
         &game::Panels::colorHolderPants,
         &game::Outfit::curColorPants,
         "pantalone14_fin_sk",
         kC,
         {},
         false},
        {game::ItemKind::Shoes, &game::Outfit::curShoes, &game::Panels::colorHolderShoes,
         &game::Outfit::curColorShoes, "obuca13_R_fin_sk", black, kC, true},
        {game::ItemKind::Shoes,
         &game::Outfit::curShoes,
         &game::Panels::colorHolderShoes,
         &game::Outfit::curColorShoes,
         "obuca02_R_fin_sk",
         kC,
         {},
         false},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.garment);
        Wear(cs.worn, cs.garment);
        // Plants a decal before the tap. Without it, a missing decal afterwards would not show
        // that the colour had removed it.
        Mat(cs.garment, cs.two ? 1 : 0)
            .SetTexture("_DecalTex", engine::Resources::Load<engine::Texture>("obuca01Decal"));
        // Hit only records the names of the pressed and released item; the next line then calls
        // the colouring step itself, so no frame has to run between them.
        Hit(Cube(cs.garment, c().panels.*cs.panel, kC));
        c().outfit.ApplyGarmentColor(cs.kind);
        // The remembered colour is the cube's full colour, even for the dress whose first material
        // gets only 0.7 of it.
        EXPECT_TRUE(Near(c().outfit.*cs.current, kC));
        std::vector<std::string> worn = {cs.garment};
        // Only the right shoe is stored as worn, yet both must be coloured. Character 8 of
        // "obuca13_R_fin_sk" is the R, so replacing it gives "obuca13_L_fin_sk".
        if (cs.kind == game::ItemKind::Shoes)
            worn.push_back(std::string(cs.garment).replace(8, 1, "L"));
        for (const std::string& g : worn) {
            SCOPED_TRACE(g);
            EXPECT_TRUE(Near(Mat(g, 0).color(), cs.slot0));
            Material& coloured = Mat(g, cs.two ? 1 : 0);
            // With one material, slot 0 is the coloured one and was compared just above, so slot1
            // holds nothing to check.
            if (cs.two) {
                EXPECT_TRUE(Near(coloured.color(), cs.slot1));
            }
            EXPECT_TRUE(Near(coloured.GetColor("_RimColor"), kRim));
        }
        // Two-material trousers and shoes lose their decal to a plain colour; a dress keeps it.
        const bool decalGone = cs.two && cs.kind != game::ItemKind::Dress;
        EXPECT_EQ(Mat(cs.garment, cs.two ? 1 : 0).GetTexture("_DecalTex") == nullptr, decalGone);
        // One of the four kind markers must now hang on the cube just built. The check compares
        // parent addresses, so it has to come before the panel is emptied below.
        EXPECT_EQ(
            c().panels.selectorColorTop->parentPtr() == &c().lists.newItem->transform() ||
                c().panels.selectorColorDress->parentPtr() == &c().lists.newItem->transform() ||
                c().panels.selectorColorPants->parentPtr() == &c().lists.newItem->transform() ||
                c().panels.selectorColorShoes->parentPtr() == &c().lists.newItem->transform(),
            true);
        // Empties the panel so the next row, which may use the same one, starts without this row's
        // cube.
        c().lists.DeleteChilds2(c().panels.*cs.panel);
    }
    EXPECT_FALSE(Errors());
}

TEST_F(PickingColorTest, TheRimComesOnlyWhereTheMaterialHasOne) {
    Wear(&game::Outfit::curTop, "majica13_fin_sk");
    // Swaps in a bare material with no rim property. Colouring must still work on it and must not
    // add the property, which the last check confirms.
    R("majica13_fin_sk").setMaterial(std::make_shared<Material>("plain"));
    Hit(Cube("majica13_fin_sk", c().panels.colorHolderTop, kC));
    c().outfit.ApplyGarmentColor(game::ItemKind::Top);
    EXPECT_TRUE(Near(Mat("majica13_fin_sk").color(), kC));
    EXPECT_FALSE(Mat("majica13_fin_sk").HasProperty("_RimColor"));
}

TEST_F(PickingColorTest, AHairCubeColoursTheHairAtThreeQuarters) {
    Hit(Cube(c().outfit.curHair->name(), c().panels.colorHolder, kC));
    engine::Ref<GameObject> cube = c().lists.newItem;
    // The cube gets a colour other than the kC it was built with, to show that the hair reads the
    // cube's material. Three quarters of this blue is 0.3; kC would have given 0.15. Alpha is
    // scaled too, from 1 to 0.75.
    cube->GetComponent<engine::Renderer>()->material()->setColor({0.8f, 0.4f, 0.4f, 1});
    // Set beforehand so that the check below can see the hair colour clear it.
    c().outfit.lastWasTexture = true;
    c().outfit.ApplyHairColor();
    EXPECT_TRUE(Near(Mat(c().outfit.curHair->name()).color(), {0.6f, 0.3f, 0.3f, 0.75f}));
    EXPECT_FALSE(c().outfit.lastWasTexture);
    EXPECT_TRUE(c().panels.selectorColorHair->gameObject().activeSelf());
    EXPECT_EQ(c().panels.selectorColorHair->parentPtr(), &cube->transform());
}

TEST_F(PickingColorTest, ALockedHairCubeGoesToTheBuyDialog) {
    // Kept by value, so the final comparison is with the colour the hair had before the tap.
    const Color before = Mat(c().outfit.curHair->name()).color();
    c().lists.category = c().outfit.curHair->name();
    c().lists.pomPos = 0;
    c().lists.LoadColorsZaFrizure(12, c().lists.colorCube, c().panels.colorHolder, kC, "06", 1,
                                  Color::white(), "", Color::white(), "locked");
    Hit(c().lists.newItem->name());
    c().outfit.ApplyHairColor();
    // The buy dialog opened on the tapped entry.
    EXPECT_EQ(c().wallet.zzBuyItem->transform().parentPtr(), &c().lists.selectedItem->transform());
    EXPECT_TRUE(Near(Mat(c().outfit.curHair->name()).color(), before));
}

TEST_F(PickingColorTest, PatternedModelsTakeTheirOwnDecal) {
    // A top with a texture on: the colour clears it, except this top's own pattern.
    Wear(&game::Outfit::curTop, "majica09_fin_sk");
    Mat("majica09_fin_sk")
        .setMainTexture(engine::Resources::Load<engine::Texture>("GenTextures/TeksturaA05"));
    // The texture was put straight onto the material rather than through a thumbnail, so the flag
    // that goes with it has to be set by hand.
    c().outfit.lastWasTexture = true;
    Hit(Cube("majica09_fin_sk", c().panels.colorHolderTop, kC));
    c().outfit.ApplyGarmentColor(game::ItemKind::Top);
    // The decal's number differs from the garment's here: majica09 takes majica10Decal, while the
    // dress below takes the decal with its own number. The garment name alone therefore does not
    // give the decal's name.
    EXPECT_EQ(Mat("majica09_fin_sk").GetTexture("_DecalTex"),
              engine::Resources::Load<engine::Texture>("majica10Decal"));
    // This top keeps both its texture and the flag, unlike majica13 in
    // AColourClearsTheGameTextureOnceAfterATexture, which loses both.
    EXPECT_TRUE(c().outfit.lastWasTexture);
    EXPECT_NE(Mat("majica09_fin_sk").mainTexture(), nullptr);

    Wear(&game::Outfit::curDress, "haljina09_fin_sk");
    Hit(Cube("haljina09_fin_sk", c().panels.colorHolderDress, kC));
    c().outfit.ApplyGarmentColor(game::ItemKind::Dress);
    Material& dress = Mat("haljina09_fin_sk");
    EXPECT_EQ(dress.GetTexture("_DecalTex"),
              engine::Resources::Load<engine::Texture>("haljina09Decal"));
    // The pattern carries the full colour, and the cloth around it is darkened to 0.7 of it so
    // that the two stay distinct.
    EXPECT_TRUE(Near(dress.color(), kC * 0.7f));
    EXPECT_TRUE(Near(dress.GetColor("_DecalColor"), kC));
}

TEST_F(PickingColorTest, AColourClearsTheGameTextureOnceAfterATexture) {
    Wear(&game::Outfit::curTop, "majica13_fin_sk");
    Material& top = Mat("majica13_fin_sk");
    top.setMainTexture(engine::Resources::Load<engine::Texture>("GenTextures/TeksturaA05"));
    // The flag is what asks for the clearing, and the colour tap lowers it again. A later colour
    // then finds nothing left to clear.
    c().outfit.lastWasTexture = true;
    Hit(Cube("majica13_fin_sk", c().panels.colorHolderTop, kC));
    c().outfit.ApplyGarmentColor(game::ItemKind::Top);
    EXPECT_EQ(top.mainTexture(), nullptr);
    EXPECT_FALSE(c().outfit.lastWasTexture);
}

TEST_F(PickingColorTest, AMakeupTilePutsItsPictureOnTheHead) {
    Hit("sminka01");
    c().panels.makeupHolder->SetActive(true);
    Frames(1);
    c().outfit.ApplyMakeup();
    auto picture = engine::Resources::Load<engine::Texture>("sminka01");
    // A failed load would give null, and the next check could then pass by comparing null with
    // null.
    ASSERT_NE(picture, nullptr);
    // The picture is found by the tile's own name and goes into the decal of the second temporary
    // material, not into a main texture.
    EXPECT_EQ(c().outfit.tempMats.at(1)->GetTexture("_DecalTex"), picture);
    EXPECT_EQ(c().panels.selectorSminka->parent()->name(), "sminka01");
    EXPECT_TRUE(Near(c().panels.selectorSminka->localScale(), {1.5f, 1.5f, 1.5f}));
    EXPECT_TRUE(c().panels.selectorSminka->gameObject().activeSelf());
}
