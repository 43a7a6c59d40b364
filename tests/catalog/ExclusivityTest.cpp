#include <string>
#include <vector>

#include "engine/components/Animation.h"
#include "tests/catalog/CatalogFixture.h"

using namespace catalog_test;

namespace {

class ExclusivityTest : public CatalogTest {
  protected:
    void SetUp() override {
        CatalogTest::SetUp();
        engine::Transform& d = s->outfit.doll->transform();
        for (const char* extra :
             {"kaput01", "kaput02", "AccessoriesNaocare", "AccessoriesTasne", "Naocare01_fin_sk",
              "Naocare02_fin_sk", "Narukvica05_R_fin_sk", "Narukvica05_L_fin_sk",
              "Narukvica06_R_fin_sk", "Narukvica06_L_fin_sk", "Ogrlica01_fin_sk",
              "Ogrlica02_fin_sk", "Torbica03_fin_sk", "Torbica04_fin_sk"})
            Make(extra, &d);
        ShowAll();
    }
    // Everything shown, so the rule's hiding is all that is left hidden.
    void ShowAll() {
        for (engine::Transform* c : s->outfit.doll->transform().children())
            c->gameObject().SetActive(true);
        for (auto* m :
             {&s->panels.selectorTop, &s->panels.selectorPants, &s->panels.selectorDress}) {
            (*m)->SetParent(&DollChild("Telo").transform());
            (*m)->setLocalPosition({1, 2, 3});
        }
    }
    std::vector<std::string> Hidden() {
        std::vector<std::string> out;
        for (engine::Transform* c : s->outfit.doll->transform().children())
            if (!c->gameObject().activeSelf())
                out.push_back(c->gameObject().name());
        return out;
    }
    static int CountPrefix(const std::vector<std::string>& names, const std::string& p) {
        int n = 0;
        for (const auto& name : names)
            n += name.rfind(p, 0) == 0;
        return n;
    }
};

}  // namespace

TEST_F(ExclusivityTest, EachKindCodeHidesItsSiblingsAndParksItsMarkers) {
    struct Case {
        int code;
        const char* selected;
        // Prefix and how many of its objects end up hidden.
        std::vector<std::pair<std::string, int>> hidden;
        int total;
        std::vector<engine::Ref<engine::Transform> game::Panels::*> parked;
    };
    const Case cases[] = {
        {1, "frizura12_fin_sk", {{"frizura", 14}}, 14, {}},
        {2,
         "majica13_fin_sk",
         {{"majica", 20}, {"haljina", 21}},
         41,
         {&game::Panels::selectorDress}},
        {3,
         "pantalone14_fin_sk",
         {{"pantalone", 20}, {"haljina", 21}},
         41,
         {&game::Panels::selectorDress}},
        {4,
         "haljina12_fin_sk",
         {{"haljina", 20}, {"majica", 21}, {"pantalone", 21}, {"kaput", 2}},
         64,
         {&game::Panels::selectorTop, &game::Panels::selectorPants}},
        // The chosen shoe's own left twin is another "obuca" name.
        {5, "obuca13_R_fin_sk", {{"obuca", 29}}, 29, {}},
        {6, "AccessoriesTasne", {{"Accessories", 1}}, 1, {}},
        {7, "kaput02", {{"kaput", 1}, {"haljina", 21}}, 22, {}},
        {8, "Naocare02_fin_sk", {{"Naocare", 1}}, 1, {}},
        {9, "Narukvica05_R_fin_sk", {{"Narukvica", 3}}, 3, {}},
        {10, "Ogrlica01_fin_sk", {{"Ogrlica", 1}}, 1, {}},
        {11, "Torbica04_fin_sk", {{"Torbica", 1}}, 1, {}},
        {0, "majica13_fin_sk", {}, 0, {}},
        {12, "haljina12_fin_sk", {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ShowAll();
        engine::GameObject& chosen = DollChild(c.selected);
        chosen.SetActive(false);
        s->outfit.curNarukvica = engine::RefTo(DollChild("Narukvica05_R_fin_sk"));
        s->lists.DeselectOthers(engine::RefTo(chosen), c.code);
        EXPECT_TRUE(chosen.activeSelf());
        const std::vector<std::string> hidden = Hidden();
        EXPECT_EQ(static_cast<int>(hidden.size()), c.total);
        for (const auto& [prefix, n] : c.hidden)
            EXPECT_EQ(CountPrefix(hidden, prefix), n) << prefix;
        for (auto m : c.parked) {
            EXPECT_TRUE(Near((s->panels.*m)->position(), {0, 100, 20}));
            EXPECT_EQ((s->panels.*m)->parent()->name(), "Telo");
        }
        if (c.parked.empty()) {
            EXPECT_FALSE(Near(s->panels.selectorDress->position(), {0, 100, 20}));
        }
    }
}

TEST_F(ExclusivityTest, PairsStayTogetherOnceTheCallerShowsTheTwin) {
    s->lists.DeselectOthers(engine::RefTo(DollChild("obuca06_R_fin_sk")), 5);
    DollChild("obuca06_L_fin_sk").SetActive(true);
    EXPECT_EQ(CountPrefix(Hidden(), "obuca"), 28);
    EXPECT_TRUE(DollChild("obuca06_R_fin_sk").activeSelf());

    s->outfit.curNarukvica = engine::RefTo(DollChild("Narukvica06_R_fin_sk"));
    s->lists.DeselectOthers(s->outfit.curNarukvica, 9);
    EXPECT_FALSE(DollChild("Narukvica06_L_fin_sk").activeSelf());
    DollChild("Narukvica06_L_fin_sk").SetActive(true);
    EXPECT_EQ(CountPrefix(Hidden(), "Narukvica"), 2);
    EXPECT_FALSE(DollChild("Narukvica05_R_fin_sk").activeSelf());
    EXPECT_FALSE(DollChild("Narukvica05_L_fin_sk").activeSelf());

    // No worn bracelet to pair with: the others are hidden all the same.
    s->outfit.curNarukvica = nullptr;
    s->lists.DeselectOthers(engine::RefTo(DollChild("Narukvica05_R_fin_sk")), 9);
    EXPECT_FALSE(DollChild("Narukvica06_R_fin_sk").activeSelf());
    EXPECT_FALSE(LoggedError());
}

TEST_F(ExclusivityTest, ASkinChangeKeepsMakeupAndTights) {
    AddTexture("sminka04");
    AddTexture("Carapa09");
    s->outfit.tempSminka = engine::Resources::Load<engine::Texture>("sminka04");
    s->outfit.tempCarapa = engine::Resources::Load<engine::Texture>("Carapa09");
    s->gesture.colliderName = "Button_Skin";
    s->lists.ucitajKozu();
    s->outfit.curTasna = engine::RefTo(DollChild("Torbica03_fin_sk"));
    s->gesture.clickedItem = "Skin03";
    s->lists.promeniKozu();
    auto body = DollChild("Telo").GetComponent<engine::Renderer>();
    ASSERT_EQ(body->sharedMaterials.size(), 2u);
    EXPECT_EQ(body->sharedMaterials[0]->name, "BodySkin03");
    EXPECT_EQ(body->sharedMaterials[1]->name, "HeadSkin03");
    EXPECT_EQ(body->sharedMaterials[1]->GetTexture("_DecalTex"), s->outfit.tempSminka);
    EXPECT_EQ(body->sharedMaterials[0]->GetTexture("_DecalTex"), s->outfit.tempCarapa);
    EXPECT_EQ(s->panels.selectorHair->parent()->name(), "Skin03");
    EXPECT_TRUE(Near(s->panels.selectorHair->localPosition(), {0, 0, -1}));
    EXPECT_TRUE(s->outfit.doll->GetComponent<engine::Animation>()->IsPlaying("IdleTasna"));

    // Bare legs clear the decal; without a bag the doll idles plainly.
    s->outfit.tempCarapa = nullptr;
    s->outfit.curTasna = nullptr;
    s->gesture.clickedItem = "Skin02";
    s->lists.promeniKozu();
    EXPECT_EQ(body->sharedMaterials[0]->GetTexture("_DecalTex"), nullptr);
    EXPECT_TRUE(s->outfit.doll->GetComponent<engine::Animation>()->IsPlaying("Idle"));
    EXPECT_EQ(engine.services.shell->sounds(),
              std::vector<std::string>({"Click", "Click", "Click"}));
}
