#include <string>
#include <tuple>

#include "engine/components/Renderer.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/economy/EconomyRun.h"
#include "tests/support/Colors.h"
#include "tests/support/FailingStore.h"

using namespace economy_test;
using engine::Vector3;
using game::EntryProperties;
using testing_support::kRed;

namespace {

const Color kHairColour{0.4f, 0.2f, 0.1f, 1};

// The entry builders are public because the tables below take their addresses, partly from outside
// the class.
class PurchaseTest : public EconomyRun {
  public:
    GameObject& Hairstyle() { return HairListEntry("frizura02_fin_sk"); }
    GameObject& HairColour() { return LockedHairCube(kHairColour); }
    GameObject& Thumbnail() { return LockedThumbnail("05", kRed); }
    GameObject& Glasses() { return LockedGlasses(); }

  protected:
    // Needs a piece that is already worn, with a Renderer on it.
    engine::Material& Worn(const engine::Ref<GameObject>& g) {
        return *g->GetComponent<engine::Renderer>()->material();
    }
};

// One kind of locked entry and what its purchase stores.
struct Kind {
    const char* what;
    GameObject& (PurchaseTest::*entry)();
    // For a tinted texture the key itself carries the colour, so each tint is unlocked separately.
    const char* key;
    bool integer;  // a texture flag; the others are unlock lists
    // The exact stored text. An unlock list ends each index with '#'; a flag is compared after
    // conversion to text.
    const char* value;
};
// The stored index is not the number in the item's name: frizura02_fin_sk is stored as 06.
const Kind kKinds[] = {
    {"ListEntry", &PurchaseTest::Hairstyle, "frizure", false, "06#"},
    {"HairColourCube", &PurchaseTest::HairColour, "bojakose", false, "12#"},
    {"TextureThumbnail", &PurchaseTest::Thumbnail, "TeksturaA05,RGBA(1.000, 0.000, 0.000, 1.000)",
     true, "1"},
    {"AccessoryTile", &PurchaseTest::Glasses, "naocare", false, "03#"},
};

// GoogleTest finds this through the argument's namespace and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const Kind& k, std::ostream* os) {
    *os << k.what;
}

// Four kinds times two balances give eight tests.
class PurchaseKindTest : public PurchaseTest,
                         public ::testing::WithParamInterface<std::tuple<Kind, float>> {};

}  // namespace

TEST_P(PurchaseKindTest, ThirtyCoinsBuyAndFewerOpenTheShop) {
    const auto& [kind, coins] = GetParam();
    StartWith(coins);
    GameObject& entry = (this->*kind.entry)();
    ASSERT_TRUE(game::IsLocked(EntryProperties(entry).condition));
    Buy(entry);
    Frames(15);
    const bool bought = coins >= 30;
    EXPECT_EQ(c().wallet.money, bought ? 0 : coins);
    EXPECT_EQ(store().GetFloat("money", -1), bought ? 0 : coins);
    EXPECT_EQ(Label(), bought ? "0" : "29");
    EXPECT_EQ(store().HasKey(kind.key), bought);
    if (bought) {
        EXPECT_EQ(
            kind.integer ? std::to_string(store().GetInt(kind.key)) : store().GetString(kind.key),
            kind.value);
    }
    EXPECT_EQ(EntryProperties(entry).condition == "unlocked", bought);
    EXPECT_EQ(BadgeShown(entry), !bought);
    // Short of coins the shop slides in and the dialog waits on the entry to be confirmed again.
    EXPECT_EQ(c().wallet.buyCoinsScreen->GetComponent<engine::BoxCollider>()->enabled, !bought);
    EXPECT_EQ(c().wallet.buyCoinsScreen->transform().localPosition().y < 1, !bought);
    EXPECT_EQ(DialogOnBottomMenu(), bought);
    EXPECT_EQ(Dialog().transform().parentPtr() == &entry.transform(), !bought);
    EXPECT_TRUE(c().wallet.TextureKey.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, PurchaseKindTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::Values(30.0f, 29.0f)),
                         [](const auto& info) {
                             // Yields names such as ListEntryWith30. The cast to int matters,
                             // because a decimal point is not allowed in a test name.
                             return std::string(std::get<0>(info.param).what) + "With" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

TEST_F(PurchaseTest, WhatWasBoughtIsWorn) {
    StartWith(500);
    Buy(Hairstyle());
    EXPECT_EQ(c().outfit.curHair->name(), "frizura02_fin_sk");
    EXPECT_EQ(Worn(c().outfit.curHair).color(), c().outfit.curColor);

    GameObject& cube = HairColour();
    Buy(cube);
    // The cube's own colour, one and a half times the palette's.
    EXPECT_EQ(c().outfit.curColor, kHairColour * 1.5f);
    EXPECT_EQ(Worn(c().outfit.curHair).color(), kHairColour * 1.5f);
    EXPECT_TRUE(c().panels.selectorColorHair->gameObject().activeSelf());
    EXPECT_EQ(c().panels.selectorColorHair->parentPtr(), &cube.transform());

    Buy(Thumbnail());
    engine::Material& top = Worn(c().outfit.curTop);
    ASSERT_TRUE(top.mainTexture());
    EXPECT_EQ(top.mainTexture(),
              engine::Resources::Load<engine::Texture>("GenTextures/TeksturaA05"));
    EXPECT_EQ(top.color(), kRed);

    // A bought accessory is worn only once the dialog has closed.
    ASSERT_FALSE(c().outfit.curNaocare);
    Buy(Glasses());
    EXPECT_FALSE(c().outfit.curNaocare);
    Frames(15);
    EXPECT_TRUE(c().outfit.curNaocare);
    EXPECT_EQ(c().wallet.money, 500 - 4 * 30);
}

TEST_F(PurchaseTest, EachPurchaseAppendsToTheList) {
    StartWith(500);
    Buy(HairListEntry("frizura02_fin_sk"));
    EXPECT_EQ(store().GetString("frizure"), "06#");
    // Lets the first dialog close before the next one opens.
    Frames(15);
    Buy(HairListEntry("frizura01_fin_sk"));
    EXPECT_EQ(store().GetString("frizure"), "06#11#");
    // The list as the loader reads it back shows both unlocked.
    Frames(15);
    // Each lookup reloads the list, so the condition comes from the stored text and not from the
    // objects changed by the purchase.
    for (const char* name : {"frizura02_fin_sk", "frizura01_fin_sk"})
        EXPECT_EQ(EntryProperties(HairListEntry(name)).condition, "unlocked") << name;
}

TEST_F(PurchaseTest, TwoQuickPressesOnTheDialogBuyOnce) {
    StartWith(500);
    c().lists.hairScrollerHolder->SetActive(true);
    GameObject& entry = Hairstyle();
    Frames(1);
    c().lists.selectedItem = engine::RefTo(entry);
    c().wallet.LockedItemClicked();
    Frames(10);  // the dialog has opened
    const Vector3 at = PointOn("zzBuyItem");
    PressAt(at);
    ReleaseAt(at);
    PressAt(at);
    ReleaseAt(at);
    EXPECT_EQ(c().wallet.money, 470);
    EXPECT_EQ(store().GetString("frizure"), "06#");
}

TEST_F(PurchaseTest, AnUntintedDashedIndexKeepsAllThirteenCharacters) {
    StartWith(500);
    Buy(LockedThumbnail("01-1", Color::white()));
    EXPECT_EQ(store().GetInt("TeksturaA01-1", 0), 1);
    engine::Material& top = Worn(c().outfit.curTop);
    EXPECT_EQ(top.mainTexture(),
              engine::Resources::Load<engine::Texture>("GenTextures/TeksturaA01-1"));
    EXPECT_EQ(top.color(), Color::white());
}

TEST_F(PurchaseTest, ACommitThatFailsBuysNothingAndALaterOneSpendsOnlyItsOwnCoins) {
    struct Case {
        const char* what;
        GameObject& (PurchaseTest::*entry)();
        const char* key;
    };
    const Case cases[] = {
        {"unlock list", &PurchaseTest::Hairstyle, "frizure"},
        {"texture flag", &PurchaseTest::Thumbnail, "TeksturaA05,RGBA(1.000, 0.000, 0.000, 1.000)"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        auto failing = std::make_shared<testing_support::FailingStore>();
        engine::Engine run;
        Launch(run, [&](engine::Engine& e) {
            e.services.store = failing;
            failing->SetFloat("money", 500);
        });
        auto& s = *engine::Find("Main Camera")->GetComponent<game::Scrolling>();
        // The newest engine is the current one, which the helpers speak to.
        GameObject& entry = (this->*cs.entry)();
        failing->failing = cs.key;
        Buy(entry);
        // The coins, the lock and the open dialog are as they were; the store holds no half.
        EXPECT_EQ(s.wallet.money, 500);
        EXPECT_EQ(failing->GetFloat("money", -1), 500);
        EXPECT_FALSE(failing->HasKey(cs.key));
        EXPECT_TRUE(game::IsLocked(EntryProperties(entry).condition));
        EXPECT_TRUE(entry.transform().GetChild(0).gameObject().activeSelf());
        EXPECT_EQ(s.wallet.zzBuyItem->transform().parentPtr(), &entry.transform());
        EXPECT_TRUE(s.wallet.zzBuyItem->transform()
                        .GetChild(0)
                        .gameObject()
                        .GetComponent<engine::BoxCollider>()
                        ->enabled);
        EXPECT_TRUE(run.log.lines().back().find("could not be saved") != std::string::npos)
            << run.log.lines().back();

        // Confirmed again once the store takes writes: 30 coins, one unlock.
        failing->failing.clear();
        s.wallet.BuyLockedItem();
        EXPECT_EQ(s.wallet.money, 470);
        EXPECT_EQ(failing->GetFloat("money", -1), 470);
        EXPECT_TRUE(failing->HasKey(cs.key));
    }
}

TEST_F(PurchaseTest, AWearingStepThatFailsKeepsTheCoinsWithTheirUnlock) {
    StartWith(500);
    GameObject& entry = Hairstyle();
    // The doll has lost the bought hairstyle, so wearing it fails after the purchase.
    c().outfit.doll->transform().Find("frizura02_fin_sk")->gameObject().setName("gone");
    c().lists.selectedItem = engine::RefTo(entry);
    c().wallet.LockedItemClicked();
    EXPECT_THROW(c().wallet.BuyLockedItem(), engine::MissingReference);
    EXPECT_EQ(store().GetFloat("money", -1), 470);
    EXPECT_EQ(store().GetString("frizure"), "06#");
    Frames(15);
    EXPECT_TRUE(DialogOnBottomMenu());
}
