// The four accessory strips on the real wardrobe: their tiles, their locks, the marker on what
// the doll wears, and the toggle that closes a strip tapped again.
#include "game/panels/PanelSteps.h"
#include "tests/panels/PanelsRun.h"

using namespace panels_test;

namespace {

class AccessoryStripsTest : public PanelsRun {};

// What is expected of one kind's strip. The atlas is the picture of the free tiles, and the locked
// ones use the same name with " 1" added; unlockList is the store key of the bought variants.
struct KindCase {
    const char* kindWord;
    const char* noneTile;
    const char* atlas;
    const char* unlockList;
};
// The names are written out because they don't follow from the kind word: Torbica has the tile
// "_notasna" and the list "tasne".
const KindCase kKinds[] = {
    {"Naocare", "_nonaocare", "tekstureInterfejsNaocareSelekcija", "naocare"},
    {"Narukvica", "_nonarukvica", "tekstureInterfejsNarukviceSelekcija", "narukvice"},
    {"Ogrlica", "_noogrlica", "tekstureInterfejsOgrliceSelekcija", "ogrlice"},
    {"Torbica", "_notasna", "tekstureInterfejsTasneSelekcija", "tasne"},
};

}  // namespace

TEST_F(AccessoryStripsTest, EachStripHoldsNoneTileEightFreeEightLockedAndSpacer) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.kindWord);
        OpenStrip(Kind(k.kindWord));
        engine::Transform& strip = c().lists.accScrollerHolder->transform();
        // One tile for wearing nothing, sixteen variants and the spacer make 18, so a variant's
        // number is also its child index.
        ASSERT_EQ(strip.childCount(), 18);
        EXPECT_EQ(Tile(0).name(), k.noneTile);
        EXPECT_EQ(Tile(17).name(), "zzzzzz");
        // The tiles run downwards in steps of 1.5 from 1.2: tile 1 stands at -0.3 and the spacer,
        // tile 17, at -24.3.
        for (int i = 0; i < 18; ++i)
            EXPECT_TRUE(Near(Tile(i).transform().localPosition(), {0, 1.2f - 1.5f * i, 0}, 1e-3f))
                << i;
        for (int n = 1; n <= 16; ++n) {
            SCOPED_TRACE(n);
            GameObject& t = Tile(n);
            // Variants 1 to 8 are free and 9 to 16 locked. The atlas page changes at the same
            // place.
            const bool locked = n > 8;
            EXPECT_EQ(t.name().rfind(k.kindWord, 0), 0u);
            EXPECT_EQ(game::IsLocked(t.GetComponent<game::ItemProperties>()->condition), locked);
            EXPECT_EQ(HasBadge(t), locked);
            // The number is text of two digits, "01" to "16", the same form that the tile name
            // carries after "No".
            EXPECT_EQ(t.GetComponent<game::ItemProperties>()->AccNumber,
                      (n < 10 ? "0" : "") + std::to_string(n));
            // The page's atlas picture, shared by every tile of the page.
            auto mat = t.GetComponent<engine::Renderer>()->sharedMaterial();
            EXPECT_EQ(mat->mainTexture(), Picture(std::string(k.atlas) + (locked ? " 1" : "")));
        }
        // The tile for wearing nothing has an empty condition, neither a locked nor an unlocked
        // one.
        EXPECT_EQ(Tile(0).GetComponent<game::ItemProperties>()->condition, "");
    }
    EXPECT_FALSE(LoggedError());
}

TEST_F(AccessoryStripsTest, TileNamesCarryEachVariantsLook) {
    struct Case {
        const char* kindWord;
        int variant;
        const char* name;
    };
    // A name is built from parts, each between its own marks: the model, "No" with two digits, the
    // colour in "!", the texture in "#", the decal in "$" and the decal's colour in "^". A part
    // that the variant lacks is left out: bag 16 has no "#" part, and bracelet 12 has no "^" part.
    const Case cases[] = {
        {"Naocare", 3,
         "Naocare05_fin_sk|No03|!colRGBA(0.255, 0.188, 0.000, 0.784)!"
         "$dectexaccessoriesVontemarisk$^deccolRGBA(0.514, 0.051, 0.051, 1.000)^"},
        // Nearly white, so the decal-colour part stays in the name.
        {"Narukvica", 7,
         "Narukvica06_R_fin_sk|No07|!colRGBA(0.933, 0.624, 0.216, 1.000)!"
         "$dectexaccessoriesVontemarisk$^deccolRGBA(1.000, 1.000, 0.996, 1.000)^"},
        {"Narukvica", 12,
         "Narukvica02_R_fin_sk|No12|!colRGBA(0.770, 0.880, 0.990, 1.000)!"
         "$dectexaccessoriesDecal$"},
        {"Ogrlica", 9,
         "Ogrlica01_fin_sk|No09|!colRGBA(1.000, 0.910, 0.510, 1.000)!#texaccessoriesDF#"
         "$dectexaccessoriesDecal$"},
        {"Torbica", 12,
         "Torbica07_fin_sk|No12|!colRGBA(0.000, 0.000, 0.000, 1.000)!#texaccessoriesDF#"
         "$dectexaccessoriesDecal0$"},
        {"Torbica", 16,
         "Torbica08_fin_sk|No16|!colRGBA(0.040, 0.310, 0.020, 1.000)!$dectexaccessoriesDecal0$"},
    };
    for (const Case& cs : cases)
        EXPECT_EQ(TileName(cs.kindWord, cs.variant), cs.name);
}

TEST_F(AccessoryStripsTest, EveryVariantWearsAModelTheDollHas) {
    for (const auto& kind : game::AccessoryStripKinds()) {
        ASSERT_EQ(kind.variants.size(), 16u);
        for (const auto& v : kind.variants) {
            std::string object = std::string(kind.kind.kindWord) + std::string(v.model);
            // All models of a kind must have names of one length. "Naocare05_fin_sk", for example,
            // has 16 characters.
            EXPECT_EQ(object.size(), kind.objectNameLength) << object;
            EXPECT_TRUE(c().outfit.doll->transform().Find(object)) << object;
            // The strip marker finds the worn tile only when no variant is white.
            EXPECT_NE(v.color, Color::white()) << object;
            if (v.hasDecalColor) {
                EXPECT_NE(v.decalColor, Color::white()) << object;
            }
        }
    }
}

TEST_F(AccessoryStripsTest, BoughtVariantsOfTheKindsOwnListAreFree) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.kindWord);
        // Clears the lists written for the kind before, which would otherwise unlock variants
        // here.
        engine.services.store->DeleteAll();
        // Another kind's list does not unlock this one; the last piece without "#" is not read.
        engine.services.store->SetString(k.unlockList, "10#13#15");
        engine.services.store->SetString(k.kindWord == std::string("Naocare") ? "tasne" : "naocare",
                                         "11#");
        OpenStrip(Kind(k.kindWord));
        for (int n = 9; n <= 16; ++n) {
            // From "10#13#15" the pieces closed by "#" count, so 10 and 13 are free and 15 stays
            // locked. 11 is listed under another kind and stays locked too.
            const bool bought = n == 10 || n == 13;
            EXPECT_EQ(Tile(n).GetComponent<game::ItemProperties>()->condition,
                      bought ? "unlocked" : "locked99")
                << n;
            EXPECT_EQ(HasBadge(Tile(n)), !bought) << n;
        }
    }
}

TEST_F(AccessoryStripsTest, MarkerSitsOnTheTileOfWhatIsWorn) {
    struct Case {
        const char* kindWord;
        int worn;  // 0: nothing worn
    };
    // The glasses case with nothing worn has to come first, because nothing is taken off between
    // the cases.
    const Case cases[] = {{"Naocare", 0}, {"Naocare", 3},  {"Narukvica", 7}, {"Narukvica", 11},
                          {"Ogrlica", 9}, {"Ogrlica", 16}, {"Torbica", 12},  {"Torbica", 1}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(std::string(cs.kindWord) + " " + std::to_string(cs.worn));
        if (cs.worn)
            WearVariant(cs.kindWord, cs.worn);
        OpenStrip(Kind(cs.kindWord));
        // FieldsOf gives a pointer to the member that holds this kind's marker. It is applied to
        // the panels and then followed to the transform, so one loop serves all four kinds.
        engine::Transform& marker =
            *(c().panels.*game::panel_steps::FieldsOf(Kind(cs.kindWord)).marker);
        ASSERT_TRUE(marker.parentPtr());
        // The worn number is the child index; 0 is the tile for wearing nothing.
        EXPECT_EQ(marker.parentPtr(), &Tile(cs.worn).transform());
        EXPECT_TRUE(Near(marker.localPosition(), {0, 0, -1}));
        EXPECT_TRUE(Near(marker.localScale(), {1.5f, 1.5f, 1.5f}));
    }
}

TEST_F(AccessoryStripsTest, TheLastVariantWornOnAModelIsMarked) {
    // Glasses 01 and 02 are the same doll object.
    WearVariant("Naocare", 1);
    // The second wearing rewrites the label on the shared object, and the marker then goes to tile
    // 2.
    WearVariant("Naocare", 2);
    EXPECT_EQ(Label(DollChild("Naocare05_fin_sk")), "02");
    OpenStrip(Kind("Naocare"));
    EXPECT_EQ(c().panels.selectorNaocare->parentPtr(), &Tile(2).transform());
}

TEST_F(AccessoryStripsTest, AWornLookNoTileHasLeavesTheMarkerWithoutParent) {
    WearVariant("Ogrlica", 4);
    // The label still says 04, but the changed colour gives a name that no tile has. The marker is
    // still moved to its local position, only without a parent.
    MaterialOf("Ogrlica06_fin_sk").setColor({0.5f, 0.5f, 0.5f, 1});
    OpenStrip(Kind("Ogrlica"));
    EXPECT_FALSE(c().panels.selectorOgrlica->parentPtr());
    EXPECT_TRUE(Near(c().panels.selectorOgrlica->localPosition(), {0, 0, -1}));
    EXPECT_TRUE(Logged("Ogrlica06_fin_sk|No04|!colRGBA(0.500, 0.500, 0.500, 1.000)!"));
}

TEST_F(AccessoryStripsTest, BagStripSetsTheIdleClipByWhetherABagIsWorn) {
    // Another clip is started first, so that "Idle" can only come from opening the strip.
    DollAnimation().Play("Posing");
    OpenStrip(Kind("Torbica"));
    EXPECT_TRUE(DollAnimation().IsPlaying("Idle"));
    // Setting this field is enough to count as wearing a bag; no tile has to be tapped.
    c().outfit.curTasna = engine::RefTo(DollChild("Torbica05_fin_sk"));
    OpenStrip(Kind("Torbica"));
    Frames(15);
    EXPECT_TRUE(DollAnimation().IsPlaying("IdleTasna"));
}

TEST_F(AccessoryStripsTest, AnUnknownBuilderFillsNothing) {
    OpenStrip(Kind("Naocare"));
    // The glasses strip is filled beforehand, so a builder that emptied it before finding the name
    // unknown would show up in the count of 18.
    const int before = c().stages.camMove;
    c().panels.FillAccessoryStrip("AccessoriesKapaIzabrana");
    EXPECT_EQ(c().lists.accScrollerHolder->transform().childCount(), 18);
    EXPECT_EQ(c().stages.camMove, before);
}

TEST_F(AccessoryStripsTest, GlassesBuilderLogsItsAtlasPage) {
    OpenStrip(Kind("Naocare"));
    // The spelling is that of the logged text and has to match it letter for letter.
    EXPECT_TRUE(Logged("MATERIAJL: tekstureInterfejsNaocareSelekcija"));
}
