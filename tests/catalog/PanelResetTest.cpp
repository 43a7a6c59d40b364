/*
 * Drives DeleteChilds2, which empties a colour or texture panel, and checks what it leaves behind.
 * Filled puts entries into a raised panel and Hold hangs the marker on the first of them; after
 * the call, Parked and Emptied read both back. With outfit.lastWasTexture set, the same call also
 * copies the worn garment's colour into the outfit and gives its material the rim colour, so the
 * flag and garment must be in place beforehand.
 */
#include <string>

#include "tests/catalog/CatalogFixture.h"
#include "tests/support/Colors.h"

using namespace catalog_test;
using engine::Color;
using testing_support::kRim;

namespace {

const Color kWorn{0.2f, 0.4f, 0.6f, 1};

class PanelResetTest : public CatalogTest {
  protected:
    // A panel scrolled up, holding a first entry of that name and a spacer.
    engine::Ref<engine::GameObject> Filled(const engine::Ref<engine::GameObject>& panel,
                                           const std::string& first) {
        // The height 14 differs from the 9.3 that Emptied expects, so a panel that was not moved
        // back fails; x and z have to stay as set here.
        panel->transform().setPosition({30, 14, 1});
        Make(first, &panel->transform());
        Make("TeksturaA99zzzzzz", &panel->transform());
        return panel;
    }
    // The panel needs an entry already, since child 0 becomes the marker's parent. Callers pass
    // Filled(...) as the argument, which runs before this body. A marker hung this way goes down
    // with its entry unless the reset detaches it first.
    void Hold(const engine::Ref<engine::Transform>& marker,
              const engine::Ref<engine::GameObject>& panel) {
        marker->SetParent(&panel->transform().GetChild(0));
        marker->setLocalPosition({0, 0, 1});
    }
    bool Parked(const engine::Ref<engine::Transform>& m) const {
        return !m->parent() && Near(m->position(), {0, 100, 20});
    }
    // Read straight after DeleteChilds2 with no frame in between, so the entries must have left
    // the panel by the time the call returns, not at the end of the frame.
    bool Emptied(const engine::Ref<engine::GameObject>& panel) const {
        const engine::Transform& t = panel->transform();
        return t.childCount() == 0 && Near(t.position(), {30, 9.3f, 1});
    }
};

}  // namespace

TEST_F(PanelResetTest, AnEmptyPanelIsLeftAlone) {
    s->panels.colorHolderAcc->transform().setPosition({30, 12, 1});
    s->panels.selectorColorShoes->setPosition({5, 5, 5});
    s->outfit.lastWasTexture = true;
    s->lists.DeleteChilds2(s->panels.colorHolderAcc);
    s->lists.DeleteChilds2(s->panels.colorHolderShoes);
    EXPECT_TRUE(Near(s->panels.colorHolderAcc->transform().position(), {30, 12, 1}));
    EXPECT_TRUE(Near(s->panels.selectorColorShoes->position(), {5, 5, 5}));
    EXPECT_FALSE(LoggedError());
}

TEST_F(PanelResetTest, AfterATextureTheGarmentKeepsItsColourAndGetsItsRim) {
    struct Case {
        engine::Ref<engine::GameObject> game::Panels::*panel;
        const char* first;
        engine::Ref<engine::Transform> game::Panels::*marker;
        engine::Ref<engine::GameObject> game::Outfit::*garment;
        Color game::Outfit::*remembered;
    };
    const Case cases[] = {
        {&game::Panels::colorHolderTop, "TeksturaA05majica12_fin_sk",
         &game::Panels::selectorColorTop, &game::Outfit::curTop, &game::Outfit::curColorTop},
        {&game::Panels::colorHolderDress, "1 Colorhaljina12_fin_sk -> 0",
         &game::Panels::selectorColorDress, &game::Outfit::curDress, &game::Outfit::curColorDress},
        {&game::Panels::colorHolderPants, "Tekstura12pantalone10_fin_sk",
         &game::Panels::selectorColorPants, &game::Outfit::curPants, &game::Outfit::curColorPants},
    };
    s->outfit.curDress = engine::RefTo(DollChild("haljina12_fin_sk"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        for (bool texture : {false, true}) {
            engine::Material& m =
                *(s->outfit.*c.garment)->GetComponent<engine::Renderer>()->material();
            // Both passes reuse one material, so colour, rim and remembered colour are put back
            // each time. On the false pass the remembered colour stays Color() and the rim stays
            // clear; on the true pass they become kWorn and kRim.
            m.setColor(kWorn);
            m.SetColor("_RimColor", Color::clear());
            s->outfit.*c.remembered = Color();
            s->outfit.lastWasTexture = texture;
            Hold(s->panels.*c.marker, Filled(s->panels.*c.panel, c.first));
            s->lists.DeleteChilds2(s->panels.*c.panel);
            EXPECT_TRUE(Parked(s->panels.*c.marker));
            EXPECT_TRUE(Emptied(s->panels.*c.panel));
            EXPECT_TRUE(Near(s->outfit.*c.remembered, texture ? kWorn : Color()));
            EXPECT_TRUE(Near(m.GetColor("_RimColor"), texture ? kRim : Color::clear()));
        }
    }
}

TEST_F(PanelResetTest, TwoMaterialTrousersTurnTheirFirstMaterialBlack) {
    engine::Renderer& r = Dress(*s->outfit.curPants, 2);
    // The slots get different colours to show which one is read: the remembered colour must be
    // half of kWorn, about {0.1, 0.2, 0.3}, from slot 1, while slot 0 goes from kWorn to black.
    r.materials()[0]->setColor(kWorn);
    r.materials()[1]->setColor(kWorn * 0.5f);
    s->outfit.lastWasTexture = true;
    s->lists.DeleteChilds2(Filled(s->panels.colorHolderPants, "TeksturaA05pantalone10_fin_sk"));
    EXPECT_TRUE(Near(r.materials()[0]->color(), Color::black()));
    EXPECT_TRUE(Near(s->outfit.curColorPants, kWorn * 0.5f));
    EXPECT_TRUE(Near(r.materials()[1]->GetColor("_RimColor"), kRim));
}

TEST_F(PanelResetTest, ShoesSettleBothOfThePair) {
    engine::Renderer& right = Dress(*s->outfit.curShoes, 2);
    engine::Renderer& left = Dress(DollChild("obuca13_L_fin_sk"), 2);
    // Only the right shoe, the one in curShoes, is given kWorn, so the remembered colour has to
    // come from it; the left shoe must still get the black and the rim.
    right.materials()[1]->setColor(kWorn);
    s->outfit.lastWasTexture = true;
    Hold(s->panels.selectorColorShoes,
         Filled(s->panels.colorHolderShoes, "TeksturaA05obuca13_R_fin_sk"));
    s->panels.curSelectorShoes = s->panels.selectorColorShoes;
    s->lists.DeleteChilds2(s->panels.colorHolderShoes);
    EXPECT_TRUE(Parked(s->panels.selectorColorShoes));
    EXPECT_TRUE(Emptied(s->panels.colorHolderShoes));
    EXPECT_TRUE(Near(s->outfit.curColorShoes, kWorn));
    for (engine::Renderer* r : {&right, &left}) {
        EXPECT_TRUE(Near(r->materials()[0]->color(), Color::black()));
        EXPECT_TRUE(Near(r->materials()[1]->GetColor("_RimColor"), kRim));
    }

    // One-material shoes: both materials get the rim.
    Dress(*s->outfit.curShoes, 1).material()->setColor(kWorn * 0.5f);
    engine::Renderer& left1 = Dress(DollChild("obuca13_L_fin_sk"), 1);
    s->lists.DeleteChilds2(Filled(s->panels.colorHolderShoes, "TeksturaA05obuca13_R_fin_sk"));
    EXPECT_TRUE(Near(s->outfit.curColorShoes, kWorn * 0.5f));
    EXPECT_TRUE(Near(left1.material()->GetColor("_RimColor"), kRim));
}

TEST_F(PanelResetTest, ShoesAfterATextureWithNoShoeMarkerYet) {
    // A texture tapped on a top, then the shoe panel rebuilt before any shoe marker was placed.
    s->outfit.lastWasTexture = true;
    // curSelectorShoes is null while selectorColorShoes hangs on the first entry, so the reset has
    // to cope with the one and still rescue the other.
    s->panels.curSelectorShoes = nullptr;
    Hold(s->panels.selectorColorShoes,
         Filled(s->panels.colorHolderShoes, "1 Colorobuca13_R_fin_sk -> 0"));
    s->lists.DeleteChilds2(s->panels.colorHolderShoes);
    EXPECT_TRUE(Emptied(s->panels.colorHolderShoes));
    EXPECT_FALSE(LoggedError());
    // The marker the panel builder had put on a cube does not go down with the entries.
    EXPECT_TRUE(Parked(s->panels.selectorColorShoes));
    // A frame is run so that any destruction still pending takes effect before the marker's
    // reference is tested.
    Frames(1);
    EXPECT_TRUE(s->panels.selectorColorShoes);

    // Without a texture the shoe panel's own marker is parked wherever it is.
    s->outfit.lastWasTexture = false;
    s->panels.selectorColorShoes->SetParent(&DollChild("Telo").transform());
    s->lists.DeleteChilds2(Filled(s->panels.colorHolderShoes, "1 Colorobuca13_R_fin_sk -> 0"));
    EXPECT_TRUE(Parked(s->panels.selectorColorShoes));
}
