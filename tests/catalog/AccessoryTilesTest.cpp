#include <string>

#include "tests/catalog/CatalogFixture.h"

using namespace catalog_test;
using engine::Color;

namespace {

class AccessoryTilesTest : public CatalogTest {
  protected:
    void SetUp() override {
        CatalogTest::SetUp();
        s->lists.pomPos = 1.2f;
        mat = std::make_shared<engine::Material>("tekstureInterfejsNaocareSelekcija");
    }
    engine::GameObject& Tile(const std::string& kind, const std::string& index,
                             const std::string& number, const std::string& texture,
                             const std::string& decal, const std::string& decColor,
                             const std::string& condition) {
        s->lists.LoadItemsAcc(s->lists.lastChild, kind, index, mat, number, texture, decal,
                              decColor, 1, {0.5f, 0.25f, 1, 1}, {1, 0, 0, 1}, condition);
        return *s->lists.newItem;
    }
    engine::MaterialPtr mat;
};

}  // namespace

TEST_F(AccessoryTilesTest, TheNameCarriesTheVariant) {
    struct Case {
        const char* kind;
        const char* index;
        const char* number;
        const char* texture;
        const char* decal;
        const char* decColor;
        const char* name;
    };
    const Case cases[] = {
        {"_nonaocare", "", "", "", "", "", "_nonaocare"},
        {"zzzzzz", "", "", "", "", "", "zzzzzz"},
        {"Naocare", "05_fin_sk", "03", "", "", "",
         "Naocare05_fin_sk|No03|!colRGBA(0.500, 0.250, 1.000, 1.000)!"},
        {"Ogrlica", "02_fin_sk", "11", "accessoriesVontemarisk", "", "",
         "Ogrlica02_fin_sk|No11|!colRGBA(0.500, 0.250, 1.000, 1.000)!#texaccessoriesVontemarisk#"},
        // The decal-colour switch adds the colour, never its own text.
        {"Narukvica", "05_R_fin_sk", "09", "", "accessoriesDecal", "on",
         "Narukvica05_R_fin_sk|No09|!colRGBA(0.500, 0.250, 1.000, 1.000)!$dectexaccessoriesDecal$"
         "^deccolRGBA(1.000, 0.000, 0.000, 1.000)^"},
    };
    for (const Case& c : cases) {
        engine::GameObject& t =
            Tile(c.kind, c.index, c.number, c.texture, c.decal, c.decColor, "unlocked");
        EXPECT_EQ(t.name(), c.name);
        // The tile keeps its atlas material; the colour lives only in the name.
        EXPECT_EQ(t.GetComponent<engine::Renderer>()->sharedMaterial(), mat);
    }
    EXPECT_NEAR(s->lists.pomPos, 1.2f - 5 * 1.5f, 1e-4f);
    EXPECT_EQ(s->lists.accScrollerHolder->transform().childCount(), 5);
}

// The cases expect a tile passed in as locked99 to turn unlocked when its number stands in the
// list of its own kind with a # after it: 09# opens it, 01#09 does not, and neither does 09# under
// another kind's key.
TEST_F(AccessoryTilesTest, LockStateComesFromTheKindsList) {
    struct Case {
        const char* kind;
        const char* key;  // null: nothing stored
        const char* stored;
        const char* condition;
        bool badge;
        const char* accNumber;
    };
    const Case cases[] = {
        {"Naocare", "naocare", "09#", "unlocked", false, "09"},
        {"Naocare", nullptr, "", "locked99", true, "09"},
        {"Naocare", "naocare", "01#09", "locked99", true, "09"},
        {"Torbica", "tasne", "09#", "unlocked", false, "09"},
        {"Torbica", "naocare", "09#", "locked99", true, "09"},
        {"Narukvica", "narukvice", "09#", "unlocked", false, "09"},
        {"Ogrlica", "ogrlice", "09#", "unlocked", false, "09"},
        {"_nonaocare", "naocare", "09#", "", false, ""},
        {"zzzzzz", nullptr, "", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + (c.key ? c.key : "-") + " " + c.stored);
        // Without this, a list stored by an earlier case could unlock the next tile.
        store().DeleteAll();
        if (c.key)
            store().SetString(c.key, c.stored);
        engine::GameObject& t = Tile(c.kind, "07_fin_sk", "09", "", "", "", "locked99");
        EXPECT_EQ(Props(t).condition, c.condition);
        EXPECT_EQ(HasBadge(t), c.badge);
        EXPECT_EQ(Props(t).AccNumber, c.accNumber);
        // Tests the first character, so a kind with an empty number must have an empty index too.
        EXPECT_EQ(Props(t).AccIndex, *c.accNumber ? "07_fin_sk" : "");
        if (c.badge) {
            engine::Transform& badge = t.transform().GetChild(0);
            EXPECT_TRUE(Near(badge.localPosition(), {-0.25f, -0.25f, 1}));
            EXPECT_TRUE(Near(badge.localScale(), {0.5f, 0.5f, 0.5f}));
        }
    }
}
