/*
 * Checks how texture thumbnails get their pictures and how the marker finds the one being worn.
 * PreviewPath turns an entry name into a resource path; TextureSelectorAndThumbs works on a panel
 * that FillPanel has already filled, moving the marker during the call. Pictures for one-material
 * garments arrive a frame later, those for two-material garments at once. The marker lookup builds
 * an entry name from the worn material's texture, colour and decal, so Wear and any decal settings
 * must come before the call.
 */
#include <optional>
#include <string>

#include "game/catalog/ColorText.h"
#include "game/catalog/EntryNames.h"
#include "tests/catalog/CatalogFixture.h"

using namespace catalog_test;
using engine::Color;

namespace {

const Color kTint{0.95f, 0.82f, 0.41f, 1};

class TextureSelectorTest : public CatalogTest {
  protected:
    void SetUp() override {
        CatalogTest::SetUp();
        s->panels.colorPickerBound->gameObject().SetActive(true);
        s->lists.pomPos = -6.8f;
        // Index 99 is left out, so the spacer has no picture to load. The decal is listed because
        // the decal test loads it by this path.
        for (const char* path : {"GenTextures/TeksturaA05", "GenTextures/TeksturaA05-1",
                                 "GenTextures/TeksturaA07", "thumbTekstura12", "pantalone01Decal"})
            AddTexture(path);
    }
    // The shared textures 05, 05-1 (tinted) and 07, a garment texture 12, the spacer and a cube.
    void FillPanel(const engine::Ref<engine::GameObject>& panel, const std::string& garment,
                   const std::string& decal = "", const Color& decalColor = Color::white()) {
        // The order of the calls below fixes the child indices the tests use: 0 is the cube, 1 is
        // texture 05, 2 is 05-1, 3 is 07, 4 is garment texture 12 and 5 is the spacer. Only 05 and
        // 05-1 take the decal arguments, so the other entries keep plain names.
        s->gesture.clickedItem = s->lists.category = garment;
        s->lists.LoadColors(1, s->lists.colorClothes, panel, s->outfit.colorsC[2], 2, 0,
                            "unlocked");
        s->lists.LoadUniversalTextures(garment, s->lists.textureThumb, panel, "05", 22,
                                       Color::white(), decal, decalColor);
        s->lists.LoadUniversalTextures(garment, s->lists.textureThumb, panel, "05-1", 22, kTint,
                                       decal, decalColor);
        s->lists.LoadUniversalTextures(garment, s->lists.textureThumb, panel, "07", 22,
                                       Color::white(), "", Color::white());
        s->lists.LoadTextures(garment, s->lists.colorClothes, panel, "12", 22, Color::white(), "",
                              Color::white());
        s->lists.LoadUniversalTextures("zzzzzz", s->lists.lastChild, panel, "99", s->lists.pomPos,
                                       Color::white(), "", Color::white());
    }
    // The main texture of the entry's material slot, by name; "" for none.
    static std::string Preview(engine::GameObject& e, size_t slot) {
        // The size is tested before the slot is indexed, so a missing slot and a slot without a
        // texture both give the empty result. A test that must tell them apart has to count the
        // materials itself.
        auto ms = e.GetComponent<engine::Renderer>()->materials();
        if (ms.size() <= slot || !ms[slot]->mainTexture())
            return "";
        return ms[slot]->mainTexture()->name;
    }
    // Wears texture `path` on the garment's colour material.
    engine::Material& Wear(engine::GameObject& garment, const std::string& path, const Color& c) {
        auto r = garment.GetComponent<engine::Renderer>();
        // A single material carries the colour itself; otherwise it is the second one, so a
        // garment must have one material or at least two. The material is returned so that a
        // caller can add a decal to it.
        engine::MaterialPtr m = r->sharedMaterials.size() == 1 ? r->material() : r->materials()[1];
        AddTexture(path);
        m->setMainTexture(engine::Resources::Load<engine::Texture>(path));
        m->setColor(c);
        return *m;
    }
};

}  // namespace

TEST_F(TextureSelectorTest, PreviewPathsByThumbnailName) {
    struct Case {
        const char* name;
        const char* oneMaterial;  // null: no preview
        const char* twoMaterials;
    };
    // The -1 variant keeps its own picture on one material but falls back to the base 05 on two.
    // The garment part of the name counts too: Tekstura12 on majica08 expects thumbTexture00-1,
    // while the same index on haljina12 shows thumbTekstura12 in the next test. A dash with
    // nothing after it reads as the plain texture, and a single digit such as A5 is not enough for
    // an index.
    const Case cases[] = {
        {"TeksturaA05-1haljina12_fin_sk", "GenTextures/TeksturaA05-1", "GenTextures/TeksturaA05"},
        {"TeksturaA05haljina12_fin_sk", "GenTextures/TeksturaA05", "GenTextures/TeksturaA05"},
        {"TeksturaA00majica12_fin_sk", "thumbTexture00-1", "GenTextures/TeksturaA00"},
        {"TeksturaA99zzzzzz", "GenTextures/TeksturaA99", "GenTextures/TeksturaA99"},
        {"Tekstura12majica08_fin_sk", "thumbTexture00-1", "thumbTekstura12"},
        {"Tekstura01majica01_fin_sk", "thumbTekstura01", "thumbTekstura01"},
        {"3 Colormajica12_fin_sk -> 7", nullptr, nullptr},
        // Names shorter than a fixed-position read are no match.
        {"TeksturaA", nullptr, nullptr},
        {"TeksturaA5", nullptr, nullptr},
        {"TeksturaA05-", "GenTextures/TeksturaA05", "GenTextures/TeksturaA05"},
        {"Tekstura1", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool two : {false, true}) {
            const char* want = two ? c.twoMaterials : c.oneMaterial;
            std::optional<std::string> got = game::PreviewPath(c.name, two);
            // Stops the test on a mismatch, because the comparison below would otherwise build on
            // a null want. When both are absent, the row has passed and nothing is left to
            // compare.
            ASSERT_EQ(got.has_value(), want != nullptr) << two;
            if (got) {
                EXPECT_EQ(*got, want);
            }
        }
    }
}

TEST_F(TextureSelectorTest, OneMaterialPreviewsArriveExactlyOneFrameLater) {
    FillPanel(s->panels.colorHolderDress, "haljina12_fin_sk");
    engine::GameObject& dress = DollChild("haljina12_fin_sk");
    s->outfit.curDress = engine::RefTo(dress);
    s->lists.TextureSelectorAndThumbs(s->panels.colorHolderDress, s->panels.selectorColorDress,
                                      s->outfit.curDress);
    engine::Transform& panel = s->panels.colorHolderDress->transform();
    // Read before any frame has run, this pins the lower bound of the delay; the checks after
    // Frames(1) pin the upper one.
    EXPECT_EQ(Preview(panel.GetChild(1).gameObject(), 0), "");
    Frames(1);
    EXPECT_EQ(Preview(panel.GetChild(1).gameObject(), 0), "TeksturaA05");
    EXPECT_EQ(Preview(panel.GetChild(2).gameObject(), 0), "TeksturaA05-1");
    EXPECT_EQ(Preview(panel.GetChild(3).gameObject(), 0), "TeksturaA07");
    EXPECT_EQ(Preview(panel.GetChild(4).gameObject(), 0), "thumbTekstura12");
    EXPECT_EQ(Preview(panel.GetChild(5).gameObject(), 0), "");  // no picture for index 99
    EXPECT_FALSE(LoggedError());
}

TEST_F(TextureSelectorTest, APanelEmptiedBeforeTheFrameEndsGetsNoPreviews) {
    FillPanel(s->panels.colorHolderTop, "majica12_fin_sk");
    auto first = engine::RefTo(s->panels.colorHolderTop->transform().GetChild(1).gameObject());
    s->lists.TextureSelectorAndThumbs(s->panels.colorHolderTop, s->panels.selectorColorTop,
                                      s->outfit.curTop);
    // The panel is emptied while the preview routine is still waiting for its frame, so the
    // routine resumes with its entries gone. The reference taken above shows that the entry was
    // really destroyed and not just detached.
    s->lists.DeleteChilds2(s->panels.colorHolderTop);
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(s->panels.colorHolderTop->transform().childCount(), 0);
    EXPECT_FALSE(LoggedError());
    // A panel that is itself gone ends the routine quietly too.
    FillPanel(s->panels.colorHolderTop, "majica12_fin_sk");
    s->lists.TextureSelectorAndThumbs(s->panels.colorHolderTop, s->panels.selectorColorTop,
                                      s->outfit.curTop);
    engine::Destroy(*s->panels.colorHolderTop);
    Frames(2);
    EXPECT_FALSE(LoggedError());
}

TEST_F(TextureSelectorTest, TwoMaterialPreviewsComeAtOnceAndSkipTheSpacer) {
    engine::GameObject& pants = DollChild("pantalone01_fin_sk");
    Dress(pants, 2);
    s->outfit.curPants = engine::RefTo(pants);
    FillPanel(s->panels.colorHolderPants, "pantalone01_fin_sk");
    s->lists.TextureSelectorAndThumbs(s->panels.colorHolderPants, s->panels.selectorColorPants,
                                      s->outfit.curPants);
    engine::Transform& panel = s->panels.colorHolderPants->transform();
    // The variant shows the base texture; the one-material cube and spacer get nothing.
    EXPECT_EQ(Preview(panel.GetChild(1).gameObject(), 1), "TeksturaA05");
    EXPECT_EQ(Preview(panel.GetChild(2).gameObject(), 1), "TeksturaA05");
    EXPECT_EQ(Preview(panel.GetChild(0).gameObject(), 1), "");
    // An empty Preview could also mean a second slot without a picture, so the count shows that
    // the spacer was not given a second material at all.
    EXPECT_EQ(
        panel.GetChild(5).gameObject().GetComponent<engine::Renderer>()->sharedMaterials.size(),
        1u);
    EXPECT_FALSE(LoggedError());
}

TEST_F(TextureSelectorTest, TheMarkerFindsTheThumbnailOfWhatIsWorn) {
    // A dress wearing the tinted variant 05-1 without a decal.
    engine::GameObject& dress = DollChild("haljina12_fin_sk");
    s->outfit.curDress = engine::RefTo(dress);
    FillPanel(s->panels.colorHolderDress, "haljina12_fin_sk");
    Wear(dress, "GenTextures/TeksturaA05-1", kTint);
    s->lists.TextureSelectorAndThumbs(s->panels.colorHolderDress, s->panels.selectorColorDress,
                                      s->outfit.curDress);
    engine::Transform& thumb = s->panels.colorHolderDress->transform().GetChild(2);
    // The expected name is texture, garment and tint text joined. An assertion is used because the
    // position check below means nothing if the marker sits on another entry.
    ASSERT_EQ(s->panels.selectorColorDress->parent()->name(),
              "TeksturaA05-1haljina12_fin_sk" + game::ColorText(kTint));
    EXPECT_TRUE(Near(s->panels.selectorColorDress->position(),
                     {thumb.position().x, thumb.position().y, 20}));

    // A texture the panel does not offer leaves the marker without a parent where it is.
    Wear(dress, "GenTextures/TeksturaA33", Color::white());
    // The marker is hung back on a thumbnail first, so that finding it without a parent proves the
    // call detached it.
    s->panels.selectorColorDress->SetParent(&thumb);
    s->lists.TextureSelectorAndThumbs(s->panels.colorHolderDress, s->panels.selectorColorDress,
                                      s->outfit.curDress);
    EXPECT_FALSE(s->panels.selectorColorDress->parent());

    // No main texture: the marker stays with the cube the builder chose.
    engine::Transform& cube = s->panels.colorHolderDress->transform().GetChild(0);
    s->panels.selectorColorDress->SetParent(&cube);
    dress.GetComponent<engine::Renderer>()->material()->setMainTexture(nullptr);
    s->lists.TextureSelectorAndThumbs(s->panels.colorHolderDress, s->panels.selectorColorDress,
                                      s->outfit.curDress);
    EXPECT_EQ(s->panels.selectorColorDress->parent().get(), &cube);
}

TEST_F(TextureSelectorTest, DecalsEnterTheLookupUnlessABlackDecalIsNotTheThumbnails) {
    const Color kDecal{0.6f, 0.14f, 0, 1};
    auto decal = engine::Resources::Load<engine::Texture>("pantalone01Decal");
    // Two-material trousers with the thumbnail's decal in its colour.
    engine::GameObject& pants = DollChild("pantalone01_fin_sk");
    Dress(pants, 2);
    s->outfit.curPants = engine::RefTo(pants);
    FillPanel(s->panels.colorHolderPants, "pantalone01_fin_sk", "pantalone01Decal", kDecal);
    engine::Material& m = Wear(pants, "GenTextures/TeksturaA05", Color::white());
    m.SetTexture("_DecalTex", decal);
    m.SetColor("_DecalColor", kDecal);
    s->lists.TextureSelectorAndThumbs(s->panels.colorHolderPants, s->panels.selectorColorPants,
                                      s->outfit.curPants);
    // The worn white adds nothing to the name, unlike the tint in the marker test, while the decal
    // adds its texture name and its colour text. All of these parts must match for the marker to
    // land here.
    EXPECT_EQ(
        s->panels.selectorColorPants->parent()->name(),
        "TeksturaA05pantalone01_fin_sk#decpantalone01Decal#$col" + game::ColorText(kDecal) + "$");

    // A one-material top whose decal is black looks up texture and garment only.
    FillPanel(s->panels.colorHolderTop, "majica12_fin_sk");
    // The panel was filled without a decal, so entry 07 has a plain name. If the black decal worn
    // here entered the lookup, no entry would match.
    engine::Material& top = Wear(*s->outfit.curTop, "GenTextures/TeksturaA07", Color::white());
    top.SetTexture("_DecalTex", decal);
    top.SetColor("_DecalColor", Color::black());
    s->lists.TextureSelectorAndThumbs(s->panels.colorHolderTop, s->panels.selectorColorTop,
                                      s->outfit.curTop);
    EXPECT_EQ(s->panels.selectorColorTop->parent()->name(), "TeksturaA07majica12_fin_sk");

    // A garment texture is looked up by its first ten characters.
    AddTexture("Tekstura12majica12");
    // The first ten characters of Tekstura12majica12 are Tekstura12, and adding the garment
    // majica12_fin_sk gives the entry's name. The decal is cleared because the black one from the
    // step above was set on the same garment.
    Wear(*s->outfit.curTop, "Tekstura12majica12", Color::white()).SetTexture("_DecalTex", nullptr);
    s->lists.TextureSelectorAndThumbs(s->panels.colorHolderTop, s->panels.selectorColorTop,
                                      s->outfit.curTop);
    EXPECT_EQ(s->panels.selectorColorTop->parent()->name(), "Tekstura12majica12_fin_sk");
}
