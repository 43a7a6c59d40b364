/*
 * Builds colour cubes and texture thumbnails with the four panel builders and checks their names,
 * lock states, badges, colours and places. Each call leaves its result in newItem, which the tests
 * read before the next call replaces it. The builders share pomPos, the running distance down the
 * panel, and the cube builders also take the garment's name from category. A purchase is looked up
 * in the store during the call, so it has to be stored beforehand.
 */
#include <functional>
#include <string>

#include "game/catalog/EntryNames.h"
#include "tests/catalog/CatalogFixture.h"
#include "tests/support/Colors.h"

using namespace catalog_test;
using engine::Color;
using engine::Vector3;
using testing_support::kRed;
using testing_support::kRim;

namespace {

class PanelEntriesTest : public CatalogTest {
  protected:
    // The base class has to run first because it creates the scene used here. The frame must be
    // active, or the builders return without an entry, and -6.8 puts the first entry 6.8 above the
    // frame.
    void SetUp() override {
        CatalogTest::SetUp();
        s->panels.colorPickerBound->gameObject().SetActive(true);
        s->lists.pomPos = -6.8f;
        s->lists.category = "majica12_fin_sk";
    }
    engine::Material& Mat(engine::GameObject& g) {
        return *g.GetComponent<engine::Renderer>()->material();
    }
};

const Color kTeal{0.08f, 0.75f, 0.67f, 1};

}  // namespace

// Runs 72 combinations: 2 builders, 2 tints, 3 decals, 3 store states and 2 values of y. The name
// carries tint and decal, while the key carries only the tint, so one purchase covers each decal
// on that texture.
TEST_F(PanelEntriesTest, ThumbnailNameFlagKeyAndLockState) {
    struct Tint {
        Color c;
        const char* text;  // what the name and the key carry
    };
    struct Decal {
        const char* name;
        Color c;
        const char* text;
    };
    const Tint tints[] = {{Color::white(), ""}, {kRed, "RGBA(1.000, 0.000, 0.000, 1.000)"}};
    const Decal decals[] = {
        {"", Color::white(), ""},
        {"majica14Decal", Color::white(), "#decmajica14Decal#"},
        {"majica14Decal", kTeal, "#decmajica14Decal#$colRGBA(0.080, 0.750, 0.670, 1.000)$"},
    };
    // No key at all, the value 1, and a stored value other than 1.
    enum Flag { kNone, kBought, kOther };
    for (bool shared : {true, false})
        for (const Tint& tint : tints)
            for (const Decal& decal : decals)
                for (Flag flag : {kNone, kBought, kOther})
                    for (float y : {22.0f, 11.0f}) {
                        const std::string prefix = shared ? "TeksturaA" : "Tekstura";
                        // A white tint adds nothing, giving "TeksturaA05". Red gives
                        // "TeksturaA05,RGBA(1.000, 0.000, 0.000, 1.000)". The comma belongs to the
                        // key alone; the entry's name has the garment there instead.
                        const std::string key =
                            prefix + "05" + (*tint.text ? std::string(",") + tint.text : "");
                        SCOPED_TRACE(key + decal.text + " flag " + std::to_string(flag) + " y " +
                                     std::to_string(y));
                        store().DeleteAll();
                        if (flag != kNone)
                            store().SetInt(key, flag == kBought ? 1 : 2);
                        std::invoke(shared ? &game::ItemLists::LoadUniversalTextures
                                           : &game::ItemLists::LoadTextures,
                                    s->lists, "majica12_fin_sk", s->lists.textureThumb,
                                    s->panels.colorHolderTop, "05", y, tint.c, decal.name, decal.c);
                        engine::GameObject& t = *s->lists.newItem;
                        EXPECT_EQ(t.name(), prefix + "05majica12_fin_sk" + tint.text + decal.text);
                        EXPECT_EQ(game::TextureFlagKey(prefix, "05", tint.c), key);
                        // A stored value wins over y: 1 unlocks, and another value leaves the
                        // condition empty. Only without a key does y decide, where 11 locks and 22
                        // leaves the entry free.
                        const char* condition = flag == kBought  ? "unlocked"
                                                : flag == kOther ? ""
                                                : y == 11        ? "locked"
                                                                 : "unlocked";
                        EXPECT_EQ(Props(t).condition, condition);
                        EXPECT_EQ(HasBadge(t), std::string(condition) == "locked");
                        EXPECT_TRUE(Near(Mat(t).color(), tint.c));
                        // White is not recorded as a tint: texColor then keeps the default
                        // Color().
                        EXPECT_TRUE(Near(Props(t).texColor, tint.text[0] ? tint.c : Color()));
                        if (*decal.name) {
                            EXPECT_TRUE(Near(Mat(t).GetColor("_DecalColor"), decal.c));
                        }
                    }
}

// The stored key has no tint, so it unlocks the white texture only. The red one looks under
// "TeksturaA05" plus its colour text, finds nothing, and stays locked at y 11.
TEST_F(PanelEntriesTest, BuyingOneTintDoesNotUnlockAnother) {
    store().SetInt("TeksturaA05", 1);
    s->lists.LoadUniversalTextures("haljina12_fin_sk", s->lists.textureThumb,
                                   s->panels.colorHolderDress, "05", 11, Color::white(), "",
                                   Color::white());
    EXPECT_EQ(Props(*s->lists.newItem).condition, "unlocked");
    s->lists.LoadUniversalTextures("haljina12_fin_sk", s->lists.textureThumb,
                                   s->panels.colorHolderDress, "05", 11, kRed, "", Color::white());
    EXPECT_EQ(Props(*s->lists.newItem).condition, "locked");
    // The key names no garment: the same index is bought on every garment.
    s->lists.LoadUniversalTextures("majica13_fin_sk", s->lists.textureThumb,
                                   s->panels.colorHolderTop, "05", 11, Color::white(), "",
                                   Color::white());
    EXPECT_EQ(Props(*s->lists.newItem).condition, "unlocked");
}

// The builders use different scales, corners and depths, and two of them turn the badge by 180
// degrees. One shared placement would break three of the four cases.
TEST_F(PanelEntriesTest, EachBuilderPlacesItsBadge) {
    struct Case {
        const char* builder;
        float scale;
        Vector3 at;
        float turnZ;
    };
    const Case cases[] = {{"LoadColors", 1, {0, 0, 2}, 0},
                          {"LoadColorsZaFrizure", 0.35f, {-0.2f, 0.2f, -1}, 180},
                          {"LoadUniversalTextures", 0.4f, {-0.2f, -0.2f, 1}, 0},
                          {"LoadTextures", 0.4f, {-0.2f, 0.2f, -1}, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.builder);
        const std::string b = c.builder;
        // LoadColors and the hair builder take the lock condition as an argument, while the
        // texture builders get theirs from y 11 with no purchase stored.
        if (b == "LoadColors")
            s->lists.LoadColors(3, s->lists.colorClothes, s->panels.colorHolderTop, kRed, 7, 0,
                                "locked99");
        else if (b == "LoadColorsZaFrizure")
            s->lists.LoadColorsZaFrizure(12, s->lists.colorCube, s->panels.colorHolder, kRed, "07",
                                         0.05f, Color::white(), "", kTeal, "locked");
        else
            std::invoke(b == "LoadTextures" ? &game::ItemLists::LoadTextures
                                            : &game::ItemLists::LoadUniversalTextures,
                        s->lists, "majica12_fin_sk", s->lists.colorClothes,
                        s->panels.colorHolderTop, "05", 11, kRed, "", Color::white());
        engine::GameObject& e = *s->lists.newItem;
        ASSERT_TRUE(HasBadge(e));
        engine::Transform& badge = e.transform().GetChild(0);
        EXPECT_TRUE(Near(badge.localPosition(), c.at));
        EXPECT_TRUE(Near(badge.localScale(), {c.scale, c.scale, c.scale}));
        EXPECT_NEAR(badge.localEulerAngles().z, c.turnZ, 1e-3f);
    }
}

TEST_F(PanelEntriesTest, CubesCarryTheirNameColourAndHighlight) {
    s->lists.LoadColors(3, s->lists.colorClothes, s->panels.colorHolderTop, s->outfit.colorsC[7], 7,
                        0, "unlocked");
    engine::GameObject& cube = *s->lists.newItem;
    // The parts are the cube's number, the garment from category and the colour's index, joined as
    // "3 Color" + "majica12_fin_sk" + " -> " + "7".
    EXPECT_EQ(cube.name(), "3 Colormajica12_fin_sk -> 7");
    EXPECT_TRUE(Near(Mat(cube).color(), s->outfit.colorsC[7]));
    EXPECT_FALSE(HasBadge(cube));

    s->lists.category = "frizura07_fin_sk";
    // The id "21" in this list overrides the "locked" passed to the builder below.
    store().SetString("bojakose", "21#");
    s->lists.LoadColorsZaFrizure(10, s->lists.colorCube, s->panels.colorHolder,
                                 {0.5f, 0.5f, 0.5f, 1}, "21", 0.05f, kRed, "",
                                 {112 / 255.0f, 221 / 255.0f, 123 / 255.0f, 1}, "locked");
    engine::GameObject& hair = *s->lists.newItem;
    EXPECT_EQ(hair.name(), "10 Colorfrizura07_fin_sk -> 21");
    // The colour id starts at 28 because "10 Color" takes 8 characters, "frizura07_fin_sk" 16 and
    // " -> " 4. A one-digit cube number or a hair name of another length would shift it.
    EXPECT_EQ(hair.name().substr(28, 2), "21");
    // Hair colours are brightened by 1.5 without clamping: 0.5 becomes 0.75, and the alpha of 1
    // becomes 1.5.
    EXPECT_TRUE(Near(Mat(hair).color(), {0.75f, 0.75f, 0.75f, 1.5f}));
    EXPECT_EQ(Props(hair).condition, "unlocked");
    EXPECT_FALSE(HasBadge(hair));
    EXPECT_EQ(Mat(hair).GetTexture("_DecalTex")->name, "obuca01Decal");
    // The highlight keeps the red that was passed in, but its alpha comes out as 0.3 instead of 1.
    EXPECT_TRUE(Near(Mat(hair).GetColor("_DecalColor"), {1, 0, 0, 0.3f}));
    EXPECT_NEAR(Props(hair).specularValue, 0.05f, 1e-6f);

    // Garment cubes compare whole numbers with a list nothing writes yet.
    store().SetString("BojeZaOdecu", " 7#x#");
    // The space before the 7 doesn't stop the match, and the "x" that is no number does no harm.
    s->lists.LoadColors(4, s->lists.colorClothes, s->panels.colorHolderTop, kRed, 7, 0, "locked99");
    EXPECT_EQ(Props(*s->lists.newItem).condition, "unlocked");
}

TEST_F(PanelEntriesTest, EntriesRunDownFromTheFrameAndFollowAScrolledPanel) {
    const Vector3 frame = s->panels.colorPickerBound->position();
    s->lists.LoadColors(1, s->lists.colorClothes, s->panels.colorHolderTop, kRed, 2, 0, "unlocked");
    // Height is the frame's y minus pomPos, so -6.8 gives frame.y + 6.8. The x is the frame's own,
    // stretched by 1.1.
    EXPECT_TRUE(
        Near(s->lists.newItem->transform().position(), {frame.x * 1.1f, frame.y + 6.8f, -3}));
    EXPECT_EQ(s->lists.newItem->transform().parent()->name(), "ColorTop_Holder");
    engine::Transform& panel = s->panels.colorHolderTop->transform();
    // Moving the panel to y 11.3 lifts the next entry by 2, which puts the panel's resting height
    // at 9.3. The new x of 30 has no effect, since x still comes from the frame.
    panel.setPosition({30, 11.3f, 1});
    s->lists.LoadUniversalTextures("majica12_fin_sk", s->lists.textureThumb,
                                   s->panels.colorHolderTop, "05", 22, kRed, "", Color::white());
    EXPECT_TRUE(Near(s->lists.newItem->transform().position(),
                     {frame.x * 1.1f, frame.y + 6.8f - 2.55f + 2, -3}, 1e-3f));
    // Two entries advance pomPos by 2.55 each, from -6.8 to -1.7. The scroll offset is not added
    // to it, or it would pile up with each entry.
    EXPECT_NEAR(s->lists.pomPos, -6.8f + 2 * 2.55f, 1e-4f);

    // A hidden frame builds nothing.
    s->panels.colorPickerBound->gameObject().SetActive(false);
    // The running distance must not move for entries that were never built, or a gap would open in
    // the panel. Exact equality is right here, as no arithmetic should touch the value.
    const float before = s->lists.pomPos;
    s->lists.LoadColors(2, s->lists.colorClothes, s->panels.colorHolderDress, kRed, 2, 0,
                        "unlocked");
    s->lists.LoadColorsZaFrizure(2, s->lists.colorCube, s->panels.colorHolderDress, kRed, "20",
                                 0.05f, kRed, "", kRed, "unlocked");
    s->lists.LoadTextures("haljina12_fin_sk", s->lists.colorClothes, s->panels.colorHolderDress,
                          "05", 22, kRed, "", Color::white());
    EXPECT_EQ(s->panels.colorHolderDress->transform().childCount(), 0);
    EXPECT_EQ(s->lists.pomPos, before);
}

TEST_F(PanelEntriesTest, GarmentTexturesClearThePreviewAndRestoreAWhiteGarmentsRim) {
    engine::GameObject& pants = DollChild("pantalone01_fin_sk");
    engine::Renderer& r = Dress(pants, 2);
    // The flag and a picture on the template's shared material imitate a texture preview left
    // behind; the new thumbnail has to come out without that picture.
    s->outfit.lastWasTexture = true;
    s->lists.colorClothes->GetComponent<engine::Renderer>()->sharedMaterials[0]->setMainTexture(
        engine::Resources::Load<engine::Texture>("Bg01"));
    s->lists.LoadTextures("pantalone01_fin_sk", s->lists.colorClothes, s->panels.colorHolderPants,
                          "12", 22, Color::white(), "", Color::white());
    EXPECT_EQ(Mat(*s->lists.newItem).mainTexture(), nullptr);
    // The garment's colour and rim are on its second material, hence index 1.
    EXPECT_TRUE(Near(r.materials()[1]->GetColor("_RimColor"), kRim));
    // A tinted garment keeps its rim.
    r.materials()[1]->SetColor("_RimColor", Color::clear());
    r.materials()[1]->setColor(kRed);
    s->lists.LoadTextures("pantalone01_fin_sk", s->lists.colorClothes, s->panels.colorHolderPants,
                          "12", 22, Color::white(), "", Color::white());
    EXPECT_TRUE(Near(r.materials()[1]->GetColor("_RimColor"), Color::clear()));
}
