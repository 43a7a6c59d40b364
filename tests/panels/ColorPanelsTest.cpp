// Garment colour panels built on the real wardrobe with the garment worn.
#include <string>

#include "engine/platform/KeyValueStore.h"
#include "game/catalog/ColorText.h"
#include "game/catalog/EntryNames.h"
#include "tests/panels/PanelCounts.h"
#include "tests/panels/PanelFixture.h"
#include "tests/support/Approx.h"

using namespace panels_test;
using game::ItemKind::Dress;
using game::ItemKind::Pants;
using game::ItemKind::Shoes;
using game::ItemKind::Top;
using testing_support::Near;

using game::ItemKind;

namespace {

// Takes channels from 0 to 255 and returns them as 0 to 1 with full alpha: 36, 136, 150 becomes
// about 0.141, 0.533, 0.588.
Color Rgb(float r, float g, float b) {
    return {r / 255, g / 255, b / 255, 1};
}

}  // namespace

TEST_F(PanelTest, EveryBuilderFillsItsPanelWithTheListedEntries) {
    for (const PanelCount& want : kPanelCounts) {
        SCOPED_TRACE(want.builder);
        // The garment has to be worn before its panel is built, here and in the tests below.
        Wear(want.kind, want.item);
        c().panels.BuildColorPanel(want.builder);
        Transform& panel = Panel(want.kind);
        // The one on top is the closing entry, which every panel has.
        const int entries = want.thumbnails + want.cubes + 1;
        EXPECT_EQ(panel.childCount(), entries);
        // Each entry took one step of 2.55 from -6.8.
        EXPECT_NEAR(c().lists.pomPos, -6.8f + 2.55f * entries, 1e-3f);
        // A panel with thumbnails closes with the texture spacer. One without them closes with
        // another colour cube of index 11, whose running number is rBr - 1, because rBr already
        // stands at the next free number.
        const bool textureSpacer = want.thumbnails > 0;
        EXPECT_EQ(panel.GetChild(entries - 1).name(),
                  textureSpacer ? "TeksturaA99zzzzzz"
                                : game::ColorCubeName(c().lists.rBr - 1, want.item, "11"));
    }
    EXPECT_FALSE(Errors());
}

// The expected order of the 61 children is cube 0 at place 0, thumbnails at 1 to 42, standard
// cubes at 43 to 59 and the spacer at 60. The indexes used below all rest on this.
TEST_F(PanelTest, TheFirstTopPanelHasCubeZeroThumbnailsByFlagStandardCubesAndTheSpacer) {
    // A bought texture is free in every panel: its flag names no garment.
    engine::PlayerPrefs::store().SetInt(game::TextureFlagKey("TeksturaA", "46", Color::white()), 1);
    engine::PlayerPrefs::store().SetInt(game::TextureFlagKey("TeksturaA", "44", Rgb(91, 169, 234)),
                                        1);
    Wear(ItemKind::Top, "majica12_fin_sk");
    c().panels.BuildColorPanel("majica12odabrana");
    Transform& p = Panel(ItemKind::Top);
    ASSERT_EQ(p.childCount(), 61);
    const std::string top = "majica12_fin_sk";

    EXPECT_EQ(p.GetChild(0).name(), "1 Color" + top + " -> 0");
    EXPECT_EQ(EntryColour(p.GetChild(0)), Color::white());
    EXPECT_EQ(p.GetChild(1).name(), "TeksturaA01" + top);
    EXPECT_EQ(p.GetChild(7).name(), "TeksturaA01-1" + top);
    EXPECT_EQ(p.GetChild(30).name(), "TeksturaA44" + top);
    EXPECT_EQ(p.GetChild(31).name(), "TeksturaA44" + top + game::ColorText(Rgb(21, 160, 108)));
    for (int i = 1; i <= 29; ++i)
        EXPECT_FALSE(HasBadge(p.GetChild(i))) << i;
    // T44 then L7, locked unless their flag is set.
    const bool locked[] = {true,  false, true, true, true, true,
                           false, true,  true, true, true, true};
    // These are children 31 to 42. Two flags were set at the top of the test, and so two places,
    // 32 and 37, carry no badge.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(HasBadge(p.GetChild(31 + i)), locked[i]) << p.GetChild(31 + i).name();
    EXPECT_EQ(p.GetChild(42).name(), "TeksturaA53" + top);

    // The standard cubes run 2 to 18; three show their own colour, not their index's.
    const int indexes[] = {1, 2, 3, 4, 5, 6, 9, 7, 8, 10, 11, 13, 14, 15, 22, 24, 26};
    for (int i = 0; i < 17; ++i) {
        Transform& cube = p.GetChild(43 + i);
        // The running number and the colour index in a name are separate: the seventh standard
        // cube, i = 6, is number 8 with index 9.
        EXPECT_EQ(cube.name(), game::ColorCubeName(2 + i, top, std::to_string(indexes[i])));
        EXPECT_FALSE(HasBadge(cube));
    }
    EXPECT_EQ(EntryColour(p.GetChild(43 + 4)), Rgb(170, 80, 227));
    EXPECT_EQ(EntryColour(p.GetChild(43 + 6)), Rgb(36, 136, 150));
    // The cube next to the odd one is ordinary again and shows the palette colour of its own
    // index, 7.
    EXPECT_EQ(EntryColour(p.GetChild(43 + 7)), c().outfit.colorsC[7]);
    EXPECT_EQ(p.GetChild(60).name(), "TeksturaA99zzzzzz");
    // The last cube has running number 18, and the counter stands one past it. Thumbnails and the
    // spacer don't move it.
    EXPECT_EQ(c().lists.rBr, 19);
    // Entries stand 2.55 apart in creation order.
    EXPECT_NEAR(p.GetChild(0).position().y - p.GetChild(1).position().y, 2.55f, 1e-3f);
    EXPECT_FALSE(Errors());
}

TEST_F(PanelTest, RowDeparturesShowInTheBuiltPanel) {
    // A replaced standard colour, a decal colour part, a cube 0 that is not "unlocked", a
    // panel without cube 0 and the shoe panel's own first cube.
    Wear(ItemKind::Top, "majica15_fin_sk");
    c().panels.BuildColorPanel("majica15odabrana");
    EXPECT_EQ(EntryColour(Panel(ItemKind::Top).GetChild(26 + 1)), Rgb(246, 2, 6));

    // This garment's thumbnails carry two more parts in their names, the decal between "#" marks
    // and the decal's colour between "$" marks.
    Wear(ItemKind::Top, "majica14_fin_sk");
    c().panels.BuildColorPanel("majica14odabrana");
    EXPECT_EQ(Panel(ItemKind::Top).GetChild(1).name(),
              "TeksturaA02majica14_fin_sk#decmajica14Decal#$col" +
                  game::ColorText(Rgb(97, 97, 97)) + "$");
    // Here the decal part names a picture of another garment, majica11, and no colour part
    // follows.
    Wear(ItemKind::Top, "majica10_fin_sk");
    c().panels.BuildColorPanel("majica10odabrana");
    EXPECT_EQ(Panel(ItemKind::Top).GetChild(1).name(),
              "TeksturaA01majica10_fin_sk#decmajica11Decal-1#");

    // The builder's name writes "34" where the garment has "3.4", so neither name can be formed
    // from the other.
    Wear(ItemKind::Pants, "pantalone01_3.4_fin_sk");
    c().panels.BuildColorPanel("pantalone01_34_odabrane");
    EXPECT_EQ(Panel(ItemKind::Pants).GetChild(1).name(),
              "TeksturaA01pantalone01_3.4_fin_sk#decpantalone01-JeansDecal01-new#$colRGBA(0.706, "
              "0.706, 0.706, 1.000)$");
    // Only the beginning is compared. This thumbnail belongs to the "Tekstura" names without the
    // "A" that the others on this panel have.
    EXPECT_EQ(
        Panel(ItemKind::Pants).GetChild(3).name().rfind("Tekstura12pantalone01_3.4_fin_sk", 0), 0u);

    Wear(ItemKind::Pants, "pantalone16_fin_sk");
    c().panels.BuildColorPanel("pantalone16odabrane");
    Transform& cube0 = Panel(ItemKind::Pants).GetChild(0);
    // The condition differs from "unlocked" by its first letters, and still the cube gets no
    // badge.
    EXPECT_EQ(cube0.gameObject().GetComponent<game::ItemProperties>()->condition, "ununlocked");
    EXPECT_FALSE(HasBadge(cube0));

    Wear(ItemKind::Dress, "haljina07_fin_sk");
    c().panels.BuildColorPanel("haljina07odabrana");
    Transform& dress = Panel(ItemKind::Dress);
    // Without a cube 0 the panel starts with a thumbnail. Its 12 entries end at -6.8 + 30.6 =
    // 23.8, and the running number stays at 1 because no cube was counted.
    EXPECT_EQ(dress.GetChild(0).name(), "Tekstura55haljina07_fin_sk");
    EXPECT_NEAR(c().lists.pomPos, -6.8f + 2.55f * 12, 1e-3f);
    EXPECT_EQ(c().lists.rBr, 1);

    Wear(ItemKind::Shoes, "obuca15_R_fin_sk");
    c().panels.BuildColorPanel("obuca15odabrana");
    Transform& shoes = Panel(ItemKind::Shoes);
    // Two cubes share index 0 on this panel, with running numbers 1 and 2. Child 16 is thus number
    // 17, still with index 11.
    EXPECT_EQ(shoes.GetChild(0).name(), "1 Colorobuca15_R_fin_sk -> 0");
    EXPECT_EQ(shoes.GetChild(1).name(), "2 Colorobuca15_R_fin_sk -> 0");
    EXPECT_EQ(shoes.GetChild(16).name(), "17 Colorobuca15_R_fin_sk -> 11");
    EXPECT_FALSE(Errors());
}

TEST_F(PanelTest, TheMarkerGoesOnTheLastEntryOfTheWornColour) {
    struct Case {
        const char* builder;
        game::ItemKind kind;
        const char* item;
        Color colour;
        const char* entry;  // null: the texture spacer
    };
    const Color white = Color::white();
    // Of all entries that have the worn colour, the last one gets the marker. White therefore ends
    // up on the spacer where the panel has one, as for majica12, but on cube 0 for majica08, where
    // no later entry is white.
    const Case cases[] = {
        // Index 9 is the seventh standard cube, running number 8.
        {"majica12odabrana", ItemKind::Top, "majica12_fin_sk", Rgb(36, 136, 150),
         "8 Colormajica12_fin_sk -> 9"},
        // White equals cube 0, the untinted thumbnails and the spacer: the last one wins.
        {"majica12odabrana", ItemKind::Top, "majica12_fin_sk", white, nullptr},
        {"majica08odabrana", ItemKind::Top, "majica08_skracena_fin_sk", white,
         "1 Colormajica08_skracena_fin_sk -> 0"},
        {"majica08odabrana", ItemKind::Top, "majica08_skracena_fin_sk",
         Color(0.96f, 0.007f, 0.02f, 1), "2 Colormajica08_skracena_fin_sk -> 1"},
        {"majicaBezTeksturaOdabrana", ItemKind::Top, "majica18_fin_sk", white,
         "1 Colormajica18_fin_sk -> 0"},
        // Two-material garments match on their second material.
        {"pantalone01odabrane", ItemKind::Pants, "pantalone01_fin_sk",
         Color(0.95f, 0.82f, 0.41f, 1), "9 Colorpantalone01_fin_sk -> 7"},
        {"haljina13odabrana", ItemKind::Dress, "haljina13_fin_sk", Rgb(59, 35, 189),
         "7 Colorhaljina13_fin_sk -> 6"},
        {"obuca15odabrana", ItemKind::Shoes, "obuca15_R_fin_sk", Rgb(36, 36, 36),
         "2 Colorobuca15_R_fin_sk -> 0"},
        {"obuca15odabrana", ItemKind::Shoes, "obuca15_R_fin_sk", white,
         "1 Colorobuca15_R_fin_sk -> 0"},
        {"obuca03odabrana", ItemKind::Shoes, "obuca03_R_fin_sk", white, nullptr},
        {"obucaBezTeksturaOdabrana", ItemKind::Shoes, "obuca13_R_fin_sk", white,
         "1 Colorobuca13_R_fin_sk -> 0"},
    };
    // The order is top, dress, pants, shoes and has to agree with what GarmentIndex returns, since
    // that is the index used below.
    engine::Ref<Transform> game::Panels::*lastPlaced[] = {
        &game::Panels::curSelectorTop, &game::Panels::curSelectorDress,
        &game::Panels::curSelectorPants, &game::Panels::curSelectorShoes};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.builder) + " " + (k.entry ? k.entry : "spacer"));
        GameObject& g = Wear(k.kind, k.item);
        engine::Material& m = ColourMaterial(g, k.kind);
        // The texture is cleared so that the colour decides. With one of the game's own textures
        // the marker would be placed by texture, as the next test shows.
        m.setMainTexture(nullptr);
        m.setColor(k.colour);
        // Emptied before the build, so that the marker found here afterwards was put there by this
        // build and not by an earlier case.
        c().panels.*lastPlaced[GarmentIndex(k.kind)] = nullptr;
        c().panels.BuildColorPanel(k.builder);
        Transform& marker = Marker(k.kind);
        ASSERT_TRUE(marker.parent());
        EXPECT_EQ(marker.parent()->name(), k.entry ? k.entry : "TeksturaA99zzzzzz");
        EXPECT_TRUE(Near(marker.localPosition(), {0, 0, 1}));
        EXPECT_TRUE(Near(marker.localScale(), {1.1f, 1.1f, 1.1f}));
        EXPECT_EQ((c().panels.*lastPlaced[GarmentIndex(k.kind)]).get(), &marker);
        EXPECT_TRUE(marker.gameObject().activeSelf());
    }
    EXPECT_FALSE(Errors());
}

TEST_F(PanelTest, AWornGameTextureLeavesTheMarkerToTheTexturePass) {
    auto texture = engine::Resources::Load<engine::Texture>("GenTextures/TeksturaA05");
    ASSERT_TRUE(texture);
    struct Case {
        const char* builder;
        game::ItemKind kind;
        const char* item;
        const char* entry;  // null: the marker stays parked
    };
    // The first two panels have a thumbnail of the worn texture and get the marker on it. The
    // other three have none, so no entry takes the marker.
    const Case cases[] = {
        {"majica12odabrana", ItemKind::Top, "majica12_fin_sk", "TeksturaA05majica12_fin_sk"},
        {"pantalone10odabrane", ItemKind::Pants, "pantalone10_fin_sk",
         "TeksturaA05pantalone10_fin_sk"},
        {"majica08odabrana", ItemKind::Top, "majica08_skracena_fin_sk", nullptr},
        {"majicaBezTeksturaOdabrana", ItemKind::Top, "majica18_fin_sk", nullptr},
        {"pantaloneBezTeskturaOdabrane", ItemKind::Pants, "pantalone11_fin_sk", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.builder);
        GameObject& g = Wear(k.kind, k.item);
        engine::Material& m = *g.GetComponent<engine::Renderer>()->material();
        m.setMainTexture(texture);
        m.setColor(Color::white());
        // The decal is removed, so the worn look consists of the main texture alone, like the
        // plain thumbnails it is compared with.
        m.SetTexture("_DecalTex", nullptr);
        // Hidden beforehand, so that the checks can tell whether the build switched the marker on.
        Marker(k.kind).gameObject().SetActive(false);
        c().panels.BuildColorPanel(k.builder);
        // This flag records that the worn texture was recognised as one of the game's. It is set
        // even when the panel has no thumbnail to mark.
        EXPECT_TRUE(c().outfit.lastWasTexture);
        Transform& marker = Marker(k.kind);
        if (k.entry) {
            ASSERT_TRUE(marker.parent());
            EXPECT_EQ(marker.parent()->name(), k.entry);
        } else {
            // A parked marker has no parent and stands at the neutral position in world space.
            EXPECT_FALSE(marker.parent());
            EXPECT_TRUE(Near(marker.position(), c().panels.selectorNeutralPosition));
            // Returning before the activation leaves a hidden marker hidden.
            if (std::string(k.builder) != "majica08odabrana") {
                EXPECT_FALSE(marker.gameObject().activeSelf());
            }
        }
    }
    // A texture that is not one of the game's is matched by colour.
    auto other = engine::Resources::Load<engine::Texture>("Bg01");
    GameObject& top = Wear(ItemKind::Top, "majica18_fin_sk");
    top.GetComponent<engine::Renderer>()->material()->setMainTexture(other);
    c().panels.BuildColorPanel("majicaBezTeksturaOdabrana");
    // The background picture is a texture too, but not one of a garment, so the flag falls back to
    // false. The marker goes to cube 0 and is switched on again.
    EXPECT_FALSE(c().outfit.lastWasTexture);
    ASSERT_TRUE(Marker(ItemKind::Top).parent());
    EXPECT_EQ(Marker(ItemKind::Top).parent()->name(), "1 Colormajica18_fin_sk -> 0");
    EXPECT_TRUE(Marker(ItemKind::Top).gameObject().activeSelf());
    EXPECT_FALSE(Errors());
}

TEST_F(PanelTest, AHiddenFrameBuildsNothingAndAnUnknownNameIsLogged) {
    Wear(ItemKind::Top, "majica12_fin_sk");
    // With the frame hidden the builder returns before it touches anything: the panel stays empty,
    // pomPos keeps its start value of -6.8 and the marker has no parent.
    c().panels.colorPickerBound->gameObject().SetActive(false);
    c().panels.BuildColorPanel("majica12odabrana");
    EXPECT_EQ(Panel(ItemKind::Top).childCount(), 0);
    EXPECT_NEAR(c().lists.pomPos, -6.8f, 1e-4f);
    EXPECT_FALSE(Marker(ItemKind::Top).parent());

    // The frame is shown again, so that only the unknown name can be the reason for the empty
    // panel. The name is logged, but not as an error.
    c().panels.colorPickerBound->gameObject().SetActive(true);
    c().panels.BuildColorPanel("majica99odabrana");
    EXPECT_EQ(Panel(ItemKind::Top).childCount(), 0);
    EXPECT_TRUE(Logged("majica99odabrana"));
    EXPECT_FALSE(Errors());
}

TEST_F(PanelTest, ARebuildEmptiesThePanelFirst) {
    Wear(ItemKind::Top, "majica12_fin_sk");
    c().panels.BuildColorPanel("majica12odabrana");
    // The second garment is of the same kind and so uses the same panel, which still holds the 61
    // entries of the first.
    Wear(ItemKind::Top, "majica05_fin_sk");
    c().panels.BuildColorPanel("majica05odabrana");
    // The frames give the removed entries time to leave the panel before the children are counted.
    Frames(2);
    Transform& p = Panel(ItemKind::Top);
    // Cube 0, 19 thumbnails, 17 standard cubes and the spacer make 38. Leftovers of the first
    // build would raise the count.
    EXPECT_EQ(p.childCount(), 1 + 19 + 17 + 1);
    EXPECT_EQ(p.GetChild(0).name(), "1 Colormajica05_fin_sk -> 0");
    // The search goes by name and not through the panel, so an old thumbnail that had only been
    // moved elsewhere would be noticed too.
    EXPECT_EQ(engine::Find("TeksturaA01majica12_fin_sk"), nullptr);
    EXPECT_FALSE(Errors());
}
