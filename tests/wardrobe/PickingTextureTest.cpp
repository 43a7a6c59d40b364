// Texture thumbnails built by the catalog and tapped, and the name tables that choose builders.
#include "engine/core/Engine.h"
#include "game/catalog/ColorText.h"
#include "game/data/ItemKinds.h"
#include "game/wardrobe/PickingTables.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/support/Colors.h"
#include "tests/wardrobe/PickingFixture.h"

using namespace picking_test;
using engine::Color;
using engine::TexturePtr;
using testing_support::kRim;

namespace {

// The tint and the decal colour differ from each other and from white, so a mix-up between the two
// shows.
const Color kTint{0.5f, 0.75f, 1, 1};
const Color kDecalColor{0.25f, 0.5f, 0.75f, 1};

// The tests compare textures with ==, which relies on repeated loads of one path giving equal
// results.
TexturePtr Tex(const std::string& path) {
    return engine::Resources::Load<engine::Texture>(path);
}

class PickingTextureTest : public PickingTest {
  protected:
    void SetUp() override {
        PickingTest::SetUp();
        c().panels.colorPickerBound->gameObject().SetActive(true);
    }
    // A thumbnail built into the panel and tapped.
    void TapThumb(bool shared, const std::string& garment, engine::Ref<GameObject> panel,
                  const std::string& index, const std::string& decal, const Color& decalColor,
                  float y = 0) {
        // Both builders take the same values and leave the finished thumbnail in newItem. The
        // shared flag picks the builder and is passed on to ApplyTexture as well, because the two
        // sorts of thumbnail name their textures differently.
        c().lists.pomPos = 0;
        if (shared)
            c().lists.LoadUniversalTextures(garment, c().lists.textureThumb, panel, index, y, kTint,
                                            decal, decalColor);
        else
            c().lists.LoadTextures(garment, c().lists.textureThumb, panel, index, y, kTint, decal,
                                   decalColor);
        Hit(c().lists.newItem->name());
        c().outfit.ApplyTexture(shared);
    }
};

}  // namespace

TEST_F(PickingTextureTest, ASharedThumbnailLoadsItsTextureAndVariant) {
    struct Case {
        const char* index;
        const char* path;
    };
    // The two names differ only in the "-1" ending. Reading just the two digits would load
    // TeksturaA05 for both and fail the first row.
    const Case cases[] = {{"05-1", "GenTextures/TeksturaA05-1"}, {"05", "GenTextures/TeksturaA05"}};
    c().outfit.curDress = engine::RefTo(Doll("haljina12_fin_sk"));
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.index);
        TapThumb(true, "haljina12_fin_sk", c().panels.colorHolderDress, cs.index, "",
                 Color::white());
        Material& m = Mat("haljina12_fin_sk");
        // Makes sure the expected texture exists, so the comparison below cannot succeed on two
        // nulls.
        ASSERT_NE(Tex(cs.path), nullptr);
        EXPECT_EQ(m.mainTexture(), Tex(cs.path));
        EXPECT_TRUE(Near(m.color(), kTint));
        EXPECT_TRUE(Near(m.GetColor("_RimColor"), kRim));
        // Raised by the texture tap. The colour taps read this flag to decide whether there is a
        // texture to clear.
        EXPECT_TRUE(c().outfit.lastWasTexture);
        EXPECT_TRUE(c().panels.selectorColorDress->gameObject().activeSelf());
        EXPECT_TRUE(Near(c().panels.selectorColorDress->localScale(), {1.1f, 1.1f, 1.1f}));
        c().lists.DeleteChilds2(c().panels.colorHolderDress);
    }
}

TEST_F(PickingTextureTest, TheDecalAndItsColourComeFromTheName) {
    c().outfit.curTop = engine::RefTo(Doll("majica13_fin_sk"));
    Material& top = Mat("majica13_fin_sk");
    struct Case {
        const char* decal;
        Color decalColor;
        const char* expectedDecal;  // null: the previous decal stays
        Color expectedColor;
    };
    // The rows depend on their order: the third expects majica17Decal, which the second row put on
    // the same material.
    const Case cases[] = {
        {"majica14Decal", kDecalColor, "majica14Decal", kDecalColor},
        {"majica17Decal", Color::white(), "majica17Decal", Color::white()},
        {"", Color::white(), "majica17Decal", Color::white()},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.decal);
        // Black is expected in no row, so a match afterwards shows that the tap itself wrote the
        // decal colour.
        top.SetColor("_DecalColor", Color::black());
        TapThumb(true, "majica13_fin_sk", c().panels.colorHolderTop, "05", cs.decal, cs.decalColor);
        EXPECT_EQ(top.GetTexture("_DecalTex"), Tex(cs.expectedDecal));
        EXPECT_TRUE(Near(top.GetColor("_DecalColor"), cs.expectedColor));
        c().lists.DeleteChilds2(c().panels.colorHolderTop);
    }
}

TEST_F(PickingTextureTest, TwoMaterialTrousersAndShoesTakeTheThumbnailsOwnDecal) {
    c().outfit.curPants = engine::RefTo(Doll("pantalone12_fin_sk"));
    // The thumbnail is named after pantalone01 while pantalone12 is worn, which shows that the
    // texture follows the thumbnail and not the garment on the doll.
    TapThumb(false, "pantalone01_fin_sk", c().panels.colorHolderPants, "12", "pantalone12Decal",
             kDecalColor);
    // Garment textures are named by the first 21 characters for trousers.
    Material& part = Mat("pantalone12_fin_sk", 1);
    // The 21 characters are "Tekstura" (8), the index "12" (2) and "pantalone01" (11); the rest of
    // the thumbnail's name is dropped.
    EXPECT_EQ(part.mainTexture(), Tex("Tekstura12pantalone01"));
    EXPECT_TRUE(Near(part.color(), kTint));
    // The tint goes to slot 1 only. Slot 0 turns black, as it does when a plain colour is tapped
    // on two-material trousers.
    EXPECT_TRUE(Near(Mat("pantalone12_fin_sk", 0).color(), Color::black()));
    EXPECT_EQ(part.GetTexture("_DecalTex"), Tex("pantalone12Decal"));
    EXPECT_TRUE(Near(part.GetColor("_DecalColor"), kDecalColor));

    c().outfit.curShoes = engine::RefTo(Doll("obuca13_R_fin_sk"));
    // Uses the shared builder, where the trousers above used the garment's own, so the
    // two-material path is covered for both sorts of texture.
    TapThumb(true, "obuca13_R_fin_sk", c().panels.colorHolderShoes, "07", "obuca01Decal",
             kDecalColor);
    // Only the right shoe was set as worn; the left one has to follow it in texture, decal and
    // colours.
    for (const char* shoe : {"obuca13_R_fin_sk", "obuca13_L_fin_sk"}) {
        SCOPED_TRACE(shoe);
        EXPECT_EQ(Mat(shoe, 1).mainTexture(), Tex("GenTextures/TeksturaA07"));
        EXPECT_EQ(Mat(shoe, 1).GetTexture("_DecalTex"), Tex("obuca01Decal"));
        EXPECT_TRUE(Near(Mat(shoe, 1).GetColor("_DecalColor"), kDecalColor));
        EXPECT_TRUE(Near(Mat(shoe, 0).color(), Color::black()));
    }
    EXPECT_EQ(c().panels.curSelectorShoes, c().panels.selectorColorShoes);
}

TEST_F(PickingTextureTest, ShoesWithADrawnDecalKeepIt) {
    c().outfit.curShoes = engine::RefTo(Doll("obuca03_R_fin_sk"));
    // Read before the tap. The thumbnail brings obuca01Decal along, and this pair must not take it
    // over.
    const TexturePtr drawn = Mat("obuca03_R_fin_sk").GetTexture("_DecalTex");
    TapThumb(true, "obuca03_R_fin_sk", c().panels.colorHolderShoes, "05", "obuca01Decal",
             kDecalColor);
    EXPECT_EQ(Mat("obuca03_R_fin_sk").GetTexture("_DecalTex"), drawn);
    // The left shoe has the new texture, so the tap did take effect and the unchanged decal is no
    // sign of a tap that was ignored.
    EXPECT_EQ(Mat("obuca03_L_fin_sk").mainTexture(), Tex("GenTextures/TeksturaA05"));
}

TEST_F(PickingTextureTest, ALockedThumbnailNamesItsPanelForTheBuyDialog) {
    c().outfit.curTop = engine::RefTo(Doll("majica13_fin_sk"));
    const TexturePtr before = Mat("majica13_fin_sk").mainTexture();
    // Lowered first, because the check below expects the tap to raise it even though the locked
    // texture is not put on.
    c().outfit.lastWasTexture = false;
    // The last argument is 11, where the other tests leave y at 0. The entry built with it leads
    // to the buy dialog instead of changing the material.
    TapThumb(true, "majica13_fin_sk", c().panels.colorHolderTop, "05", "", Color::white(), 11);
    EXPECT_EQ(c().lists.texcat, "Top");
    EXPECT_TRUE(c().outfit.lastWasTexture);
    // The buy dialog opened on the tapped entry.
    EXPECT_EQ(c().wallet.zzBuyItem->transform().parentPtr(), &c().lists.selectedItem->transform());
    // The top still wears what it had before, so going to the dialog replaces the texture change.
    EXPECT_EQ(Mat("majica13_fin_sk").mainTexture(), before);
}

// Runs without the wardrobe fixture, since these are plain lookups by kind and name.
TEST(PickingTables, PanelBuildersGoByTheFirstMatchingPrefix) {
    struct Case {
        game::ItemKind kind;
        const char* item;
        const char* builder;
    };
    // Longer prefixes have to be tried before shorter ones: "majica03_kratkirukavi_fin_sk" also
    // begins with "majica03" and would otherwise get majica03odabrana. Names without a builder of
    // their own, such as majica18, fall to the kind's general one.
    const Case cases[] = {
        {game::ItemKind::Top, "majica03_kratkirukavi_fin_sk", "majica03kratkirukavi_odabrana"},
        {game::ItemKind::Top, "majica03_fin_sk", "majica03odabrana"},
        {game::ItemKind::Top, "majica01_shirakragna_fin_sk_bezrukava", "majica01odabrana"},
        {game::ItemKind::Top, "majica12_fin_sk", "majica12odabrana"},
        {game::ItemKind::Top, "majica18_fin_sk", "majicaBezTeksturaOdabrana"},
        {game::ItemKind::Dress, "haljina03_skracena_fin_sk", "haljina03odabrana"},
        {game::ItemKind::Dress, "haljina09_fin_sk", "haljinaBezTeksturaOdabrana"},
        {game::ItemKind::Pants, "pantalone01_3.4_fin_sk", "pantalone01_34_odabrane"},
        {game::ItemKind::Pants, "pantalone01_plitke_fin_sk", "pantalone01odabrane"},
        {game::ItemKind::Pants, "pantalone02_fin_sk_brisolda", "pantalone02_brisolda_odabrane"},
        {game::ItemKind::Pants, "pantalone02_fin_sk", "pantalone02odabrane"},
        {game::ItemKind::Pants, "pantalone11_fin_sk", "pantaloneBezTeskturaOdabrane"},
        {game::ItemKind::Shoes, "obuca15_R_fin_sk", "obuca15odabrana"},
        {game::ItemKind::Shoes, "obuca13_R_fin_sk", "obucaBezTeksturaOdabrana"},
    };
    for (const Case& cs : cases)
        EXPECT_EQ(game::KindRow(cs.kind).PanelBuilderFor(cs.item), cs.builder) << cs.item;
    EXPECT_EQ(game::StripBuilderFor("AccessoriesOgrlice"), "AccessoriesOgrlicaIzabrana");
    EXPECT_EQ(game::StripBuilderFor("AccessoriesKape"), "");
    // A thumbnail name's first garment word picks the kind, tops before dresses.
    EXPECT_EQ(game::GarmentKindInName("TeksturaA05majica haljina")->kind, game::ItemKind::Top);
    // A name with no garment word gives null, so a caller has to check the result before reading
    // its kind.
    EXPECT_EQ(game::GarmentKindInName("TeksturaA99zzzzzz"), nullptr);
}
