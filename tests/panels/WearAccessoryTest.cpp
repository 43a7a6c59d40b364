// Tapping strip tiles on the real wardrobe: wearing a variant's look, removing a kind, the bag's
// idle clip, and locked tiles.
#include <algorithm>

#include "game/panels/PanelSteps.h"
#include "tests/panels/PanelsRun.h"

using namespace panels_test;

namespace {

// Adds nothing to PanelsRun but a suite name of its own. The inherited SetUp starts the wardrobe
// again for each test, so nothing worn or bought in one test reaches the next.
class WearAccessoryTest : public PanelsRun {};

}  // namespace

// Each case wears a variant through its strip tile, then reads the result off the doll object's
// material and label. The four kinds share one wardrobe without disturbing each other, as each
// kind has its own worn object and marker.
TEST_F(WearAccessoryTest, AVariantPutsItsLookAndNumberOnTheDollObject) {
    struct Case {
        const char* kindWord;
        int variant;
        const char* object;
        Color color;
        const char* texture;  // null: none
        const char* decal;
        Color decalColor;
    };
    const Case cases[] = {
        {"Naocare",
         3,
         "Naocare05_fin_sk",
         {0.255f, 0.188f, 0, 0.784f},
         nullptr,
         "accessoriesVontemarisk",
         {0.514f, 0.051f, 0.051f, 1}},
        // No decal colour: white.
        {"Torbica",
         9,
         "Torbica03_fin_sk",
         {0.09f, 0.09f, 0.09f, 1},
         "accessoriesDF",
         "accessoriesDecal0",
         Color::white()},
        {"Ogrlica",
         12,
         "Ogrlica02_fin_sk",
         {0, 0, 0, 1},
         nullptr,
         "accessoriesDecal",
         {0.58f, 0.17f, 0.17f, 1}},
        {"Narukvica",
         4,
         "Narukvica05_R_fin_sk",
         {0.769f, 0.518f, 0, 1},
         nullptr,
         "accessoriesVontemarisk",
         {1, 0.263f, 0.263f, 1}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.object);
        // A texture from an earlier look is replaced, not kept.
        MaterialOf(cs.object).setMainTexture(Picture("accessoriesDecal"));
        // This opens the strip afresh, so Tile() further down finds the tiles of this case's kind.
        // Variants past the first page are added to the unlock list on the way.
        WearVariant(cs.kindWord, cs.variant);
        engine::Material& m = MaterialOf(cs.object);
        EXPECT_TRUE(Near(m.color(), cs.color, 1e-3f));
        // A look without a texture must clear the one put on above, so null is compared as a
        // result of its own.
        EXPECT_EQ(m.mainTexture(), cs.texture ? Picture(cs.texture) : nullptr);
        EXPECT_EQ(m.GetTexture("_DecalTex"), Picture(cs.decal));
        EXPECT_TRUE(Near(m.GetColor("_DecalColor"), cs.decalColor, 1e-3f));
        // The label is the variant number padded to two digits: 3 gives "03" and 12 gives "12".
        EXPECT_EQ(Label(DollChild(cs.object)),
                  (cs.variant < 10 ? "0" : "") + std::to_string(cs.variant));
        // Exactly the worn object of its kind is shown (a bracelet with its left twin).
        std::vector<std::string> shown = {cs.object};
        // Bracelets come in pairs: for Narukvica05_R_fin_sk the left wrist's object must be
        // showing too.
        if (game::HasLeftTwin(cs.object))
            shown.push_back(game::LeftTwin(cs.object));
        // Both lists are sorted because the doll's children come in their own order, which does
        // not matter here.
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> actual = ShownWithPrefix(cs.kindWord);
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, shown);
        // FieldsOf gives pointers to members, so the same lines can check the worn object and the
        // marker of whichever kind the case is about.
        auto fields = game::panel_steps::FieldsOf(Kind(cs.kindWord));
        EXPECT_EQ((c().outfit.*fields.worn).get(), &DollChild(cs.object));
        // Tile 0 is the none tile, so a variant's number is also its tile's position.
        EXPECT_EQ((c().panels.*fields.marker)->parentPtr(), &Tile(cs.variant).transform());
    }
    EXPECT_FALSE(LoggedError());
}

// The right wrist takes the full look, with white where no decal colour is named. The left wrist
// takes just the colours the look names and keeps its own pictures, so an earlier decal colour can
// remain on it.
TEST_F(WearAccessoryTest, TheLeftWristTakesOnlyTheColoursItIsGiven) {
    WearVariant("Narukvica", 14);
    engine::Material& left14 = MaterialOf("Narukvica03_L_fin_sk");
    EXPECT_TRUE(Near(left14.color(), {0.02f, 0.02f, 0.02f, 1}, 1e-3f));
    EXPECT_TRUE(Near(left14.GetColor("_DecalColor"), {0.51f, 0.91f, 0.97f, 1}, 1e-3f));
    // Its pictures are its own.
    EXPECT_NE(left14.GetTexture("_DecalTex"), Picture("accessoriesDecal"));

    // Model 02's left wrist wore 14's decal colour before: without a decal-colour part it keeps
    // it while the right wrist turns white.
    MaterialOf("Narukvica02_L_fin_sk").SetColor("_DecalColor", {0.51f, 0.91f, 0.97f, 1});
    // Variant 12 uses model 02, while 14 used model 03, so this also has to hide both wrists of
    // the earlier model.
    WearVariant("Narukvica", 12);
    EXPECT_TRUE(Near(MaterialOf("Narukvica02_R_fin_sk").GetColor("_DecalColor"), Color::white()));
    EXPECT_TRUE(Near(MaterialOf("Narukvica02_L_fin_sk").GetColor("_DecalColor"),
                     {0.51f, 0.91f, 0.97f, 1}, 1e-3f));
    // The look does name a main colour, so the left wrist takes that even though its decal colour
    // stays.
    EXPECT_TRUE(Near(MaterialOf("Narukvica02_L_fin_sk").color(), {0.77f, 0.88f, 0.99f, 1}, 1e-3f));
    EXPECT_FALSE(DollChild("Narukvica03_R_fin_sk").activeSelf());
    EXPECT_FALSE(DollChild("Narukvica03_L_fin_sk").activeSelf());
}

TEST_F(WearAccessoryTest, ALockedTileOpensTheBuyDialogAndWearsNothing) {
    WearVariant("Naocare", 1);
    GameObject* worn = c().outfit.curNaocare.get();
    // TileName opens the strip without touching the unlock list, unlike WearVariant, so variant 12
    // is still locked when it is tapped.
    const std::string locked = TileName("Naocare", 12);
    TapTile(locked);
    // The buy dialog opened on the tapped entry.
    EXPECT_EQ(c().wallet.zzBuyItem->transform().parentPtr(), &c().lists.selectedItem->transform());
    EXPECT_EQ(c().outfit.curNaocare.get(), worn);
    EXPECT_EQ(c().lists.selectedItem->name(), locked);
    EXPECT_FALSE(DollChild("Naocare01_fin_sk").activeSelf());
    EXPECT_TRUE(worn->activeSelf());
}

TEST_F(WearAccessoryTest, BagsSwitchTheIdleClipOnlyFromIdle) {
    // The clip is started by hand because the switch to IdleTasna depends on Idle playing at the
    // moment the bag is put on.
    DollAnimation().Play("Idle");
    WearVariant("Torbica", 2);
    EXPECT_TRUE(DollAnimation().IsPlaying("IdleTasna"));
    // A pose keeps running.
    DollAnimation().Play("Posing");
    WearVariant("Torbica", 3);
    EXPECT_TRUE(DollAnimation().IsPlaying("Posing"));
}

TEST_F(WearAccessoryTest, NoneTilesTakeTheirKindOff) {
    struct Case {
        const char* kindWord;
        int variant;
        std::vector<std::string> hidden;
    };
    const Case cases[] = {
        {"Narukvica", 5, {"Narukvica05_R_fin_sk", "Narukvica05_L_fin_sk"}},
        {"Naocare", 8, {"Naocare04_fin_sk"}},
        {"Ogrlica", 1, {"Ogrlica05_fin_sk"}},
        {"Torbica", 15, {"Torbica08_fin_sk"}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.kindWord);
        WearVariant(cs.kindWord, cs.variant);
        engine::Material& m = MaterialOf(cs.hidden[0]);
        // A copy is needed: m refers to the live material, so comparing it with itself later would
        // prove nothing.
        const Color look = m.color();
        // Set after wearing, as putting on a bag can change the clip itself. From here a change of
        // clip can come only from the none tile.
        DollAnimation().Play("Posing");
        // The none tile's name begins with "_no", which TapTile sends to NoAccessoriesSelected
        // whatever the kind.
        TapTile(Tile(0).name());
        for (const std::string& h : cs.hidden)
            EXPECT_FALSE(DollChild(h).activeSelf()) << h;
        auto fields = game::panel_steps::FieldsOf(Kind(cs.kindWord));
        EXPECT_FALSE(c().outfit.*fields.worn);
        EXPECT_EQ((c().panels.*fields.marker)->parentPtr(), &Tile(0).transform());
        // The look stays on the hidden object.
        EXPECT_EQ(m.color(), look);
        // Taking off a bag returns the doll to Idle even from a pose, while the other kinds leave
        // the clip alone. The std::string makes this compare the text and not two pointers.
        EXPECT_EQ(DollAnimation().IsPlaying("Idle"), cs.kindWord == std::string("Torbica"));
    }
}

// With no bag worn there is nothing to take off, so the pose goes on where removing a worn bag
// would have brought back Idle. The marker still moves to the none tile.
TEST_F(WearAccessoryTest, NoneTileWithNothingWornLeavesTheClip) {
    OpenStrip(Kind("Torbica"));
    DollAnimation().Play("Posing");
    TapTile("_notasna");
    EXPECT_TRUE(DollAnimation().IsPlaying("Posing"));
    EXPECT_EQ(c().panels.selectorTasna->parentPtr(), &Tile(0).transform());
}

TEST_F(WearAccessoryTest, ANoneTileReleasedElsewhereDoesNothing) {
    WearVariant("Naocare", 2);
    // The dialog is detached first, so that a parent found at the end could only come from the
    // call under test.
    c().wallet.zzBuyItem->transform().SetParent(nullptr);
    // The gesture is filled in by hand because TapTile always sets the pressed and released names
    // alike, and here they have to differ.
    c().gesture.clickedItem = "_nonaocare";
    c().gesture.releasedItem = Tile(3).name();
    c().panels.NoAccessoriesSelected();
    EXPECT_TRUE(c().outfit.curNaocare);
    EXPECT_FALSE(c().wallet.zzBuyItem->transform().parentPtr());
}

TEST_F(WearAccessoryTest, BrokenTileNamesWearNoLookFromOutsideTheName) {
    WearVariant("Naocare", 1);
    GameObject& tile = Tile(4);
    // The number's closer is missing: the number part is left out, the rest is read.
    tile.setName("Naocare06_fin_sk|No04");
    // TapTile chooses the handler by the start of the name, so the renamed tile still reaches
    // NaocareSelected.
    TapTile(tile.name());
    EXPECT_EQ(c().outfit.curNaocare.get(), &DollChild("Naocare06_fin_sk"));
    EXPECT_EQ(Label(DollChild("Naocare06_fin_sk")), "<none>");
    EXPECT_TRUE(Near(MaterialOf("Naocare06_fin_sk").color(), Color::white()));
    // Too short to name a doll object: what is worn stays worn.
    tile.setName("Naocare06");
    // The failure has to come before the worn object is hidden or replaced, which the two checks
    // below confirm.
    EXPECT_THROW(TapTile(tile.name()), engine::MissingReference);
    EXPECT_EQ(c().outfit.curNaocare.get(), &DollChild("Naocare06_fin_sk"));
    EXPECT_TRUE(DollChild("Naocare06_fin_sk").activeSelf());
}

TEST_F(WearAccessoryTest, TappingATileOnTheScreenWearsIt) {
    OpenStrip(Kind("Naocare"));
    Frames(1);
    const std::string name = Tile(1).name();
    // Tap is given just the name, so unlike TapTile the test does not pick the handler. The game
    // has to get from the tap to the right one.
    Tap(name);
    EXPECT_EQ(c().outfit.curNaocare.get(), &DollChild("Naocare05_fin_sk"));
    Tap("_nonaocare");
    EXPECT_FALSE(c().outfit.curNaocare);
    EXPECT_FALSE(DollChild("Naocare05_fin_sk").activeSelf());
}
