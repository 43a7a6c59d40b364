/*
 * Follows credits from the message that reports them to wallet, store and label, and checks the
 * coin shop around them. A reported purchase is first kept in the store as pending, joins the
 * balance three quarters of a second later, and the label counts up after one second more. What is
 * still pending when the game ends is paid at the next start, once. GiveReward adds to the balance
 * without that wait. Tests about restarts launch engines of their own over a shared or copied
 * store.
 */
#include <optional>
#include <string>

#include "engine/platform/standin/MemoryStore.h"
#include "game/economy/Credits.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/economy/EconomyRun.h"

using namespace economy_test;
using engine::Vector3;

namespace {

class CreditTest : public EconomyRun {
  protected:
    void SetUp() override { StartWith(500); }
    // The frame after queueing delivers the message, so its first effects can be checked on
    // return.
    void Message(const std::string& method, const std::string& text) {
        engine.QueueMessage("Main Camera", method, text);
        Frames(1);
    }
    // Runs frames until the game time has passed t seconds after `from`.
    void RunFor(float from, float t) {
        // Goes by game time rather than a number of frames, and may overshoot by part of a frame.
        while (engine.time() < from + t)
            Frames(1);
    }
};

}  // namespace

TEST_F(CreditTest, ReportedPurchasesCreditThreeQuartersOfASecondLater) {
    struct Case {
        const char* text;
        float after;
    };
    // The packs add 300, 700, 1500 and 3200 to the 500. Spaces around a number and either sign are
    // accepted, so "-40" takes coins away; a fraction or an empty text changes nothing.
    const Case cases[] = {
        {"small", 800},
        {"medium", 1200},
        {"large", 2000},
        {"mega", 3700},
        {" 7 ", 507},
        {"-40", 460},
        {"+12", 512},
        // The request's own word is no report; it costs nothing.
        {"RemoveAds", 500},
        {"12.5", 500},
        {"", 500},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.text);
        c().wallet.money = 500;
        c().wallet.money_text->text = "500";
        // With the key gone, reading the balance back proves a new write, even in the rows that
        // end at 500 again.
        store().DeleteKey("money");
        // Taken before the message, whose delivery already uses up a frame; the checks at 0.7 and
        // 0.8 seconds then enclose the moment of the credit.
        const float sent = engine.time();
        Message("AnimInApp", cs.text);
        RunFor(sent, 0.7f);
        EXPECT_EQ(c().wallet.money, 500);
        RunFor(sent, 0.8f);
        EXPECT_EQ(c().wallet.money, cs.after);
        EXPECT_EQ(store().GetFloat("money", -1), cs.after);
        // Long enough for the wait, the second before the label moves and the count-up itself.
        RunFor(sent, 3);
        EXPECT_EQ(Label(), std::to_string(static_cast<int>(cs.after)));
        EXPECT_FALSE(c().wallet.coinGainEffect->activeSelf());
    }
}

TEST_F(CreditTest, ACreditReportedJustBeforeTheGameEndsIsPaidAtTheNextStart) {
    struct Case {
        const char* what;
        const char* method;
        // Empty means a message sent without any argument, which is how the page like comes.
        std::optional<std::string> text;
        float after;
        const char* flag;  // stored with the report, when it marks something done
    };
    const Case cases[] = {
        {"pack", "AnimInApp", "mega", 3700, nullptr},
        {"amount", "AnimInApp", "-40", 460, nullptr},
        {"page like", "Liked", std::nullopt, 1000, "Liked"},
        {"remove ads", "AnimInApp", "Removeads", 500, "skloniRemoveads"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        // Held outside the engines, so it outlives each of them as a stored file would.
        std::shared_ptr<engine::KeyValueStore> kept = std::make_shared<engine::MemoryStore>();
        kept->SetFloat("money", 500);
        auto keep = [&](engine::Engine& e) { e.services.store = kept; };
        {
            engine::Engine first;
            Launch(first, keep);
            first.QueueMessage("Main Camera", cs.method, cs.text);
            // A third of a second: the game ends before the credit shows.
            for (int i = 0; i < 10; ++i)
                first.Step(kFrame);
            EXPECT_EQ(c().wallet.money, 500);
            if (cs.flag) {
                // The mark is stored with the report and does not wait for the credit, so ending
                // the game in between cannot lose it.
                EXPECT_EQ(kept->GetInt(cs.flag), 1);
            }
        }
        engine::Engine next;
        Launch(next, keep);
        // The start itself pays what was pending: 500 + 3200 = 3700 for the pack, and nothing for
        // the ads, which only set their mark.
        EXPECT_EQ(c().wallet.money, cs.after);
        EXPECT_EQ(kept->GetFloat("money"), cs.after);
        EXPECT_FALSE(kept->HasKey(game::kPendingCoinsKey));
        for (int i = 0; i < 90; ++i)
            next.Step(kFrame);
        EXPECT_EQ(Label(), std::to_string(static_cast<int>(cs.after)));
        EXPECT_FALSE(c().wallet.coinGainEffect->activeSelf());
        // Paid once: a third start adds nothing.
        engine::Engine third;
        Launch(third, keep);
        EXPECT_EQ(c().wallet.money, cs.after);
    }
}

TEST_F(CreditTest, ACreditArrivingBeforeTheWardrobeStartsIsPaidOnce) {
    // Delivered in the frame that builds the wardrobe, after its creation and before its
    // start, which pays what an earlier visit kept.
    engine::Engine e;
    Launch(e, [](engine::Engine& en) {
        en.services.store->SetFloat("money", 500);
        game::AddPendingCoins(*en.services.store, 25);
        en.QueueMessage("Main Camera", "AnimInApp", "mega");
    });
    auto& s = *engine::Find("Main Camera")->GetComponent<game::Scrolling>();
    // The start pays the 25 kept earlier, making 525, and must leave the new 3200 pending. Paying
    // it here as well would count it twice, once now and once when its wait is over.
    EXPECT_EQ(s.wallet.money, 525);
    EXPECT_EQ(game::PendingCoins(*e.services.store), std::vector<long long>{3200});
    // Ten frames are a third of a second, so thirty outlast the three quarters the credit waits.
    for (int i = 0; i < 30; ++i)
        e.Step(kFrame);
    EXPECT_EQ(s.wallet.money, 3725);
    EXPECT_EQ(e.services.store->GetFloat("money", 0), 3725);
    EXPECT_FALSE(e.services.store->HasKey(game::kPendingCoinsKey));
}

TEST_F(CreditTest, ARewardArrivingBeforeTheWardrobeStartsAddsToTheStoredBalance) {
    // Delivered after the wardrobe's creation and before its start reads the store; a second
    // one comes with the first frame after the start.
    engine::Engine e;
    Launch(e, [](engine::Engine& en) {
        en.services.store->SetFloat("money", 5000);
        en.QueueMessage("Main Camera", "GiveReward", "3");
    });
    auto& s = *engine::Find("Main Camera")->GetComponent<game::Scrolling>();
    // 5000 + 3 x 100. Had the reward been added to a balance not yet read, the stored 5000 would
    // have been overwritten or the reward lost.
    EXPECT_EQ(s.wallet.money, 5300);
    EXPECT_EQ(e.services.store->GetFloat("money", 0), 5300);
    e.QueueMessage("Main Camera", "GiveReward", "1");
    for (int i = 0; i < 90; ++i)
        e.Step(kFrame);
    EXPECT_EQ(s.wallet.money, 5400);
    EXPECT_EQ(e.services.store->GetFloat("money", 0), 5400);
    EXPECT_EQ(s.wallet.money_text->text, "5400");
}

TEST_F(CreditTest, CreditsInFlightAndAPurchaseBetweenThemAllCount) {
    Message("AnimInApp", "small");
    Frames(5);
    Message("AnimInApp", "7");
    Buy(HairListEntry("frizura02_fin_sk"));
    // What the store holds now is what the next start would pay out.
    auto owed = [&] {
        // Balance and pending amounts are added together, so the sum is right whichever of the
        // credits have landed by now.
        float total = store().GetFloat("money");
        for (long long coins : game::PendingCoins(store()))
            total += static_cast<float>(coins);
        return total;
    };
    // Buying in between takes 30 from the balance and must neither drop nor double the 300 and the
    // 7: 500 + 307 - 30 = 777.
    EXPECT_EQ(owed(), 500 + 300 + 7 - 30);
    RunFor(engine.time(), 1);
    EXPECT_EQ(c().wallet.money, 777);
    EXPECT_EQ(owed(), 777);
    EXPECT_FALSE(store().HasKey(game::kPendingCoinsKey));
}

TEST_F(CreditTest, TheCountUpClimbsInTenthsAfterOneSecond) {
    Message("AnimInApp", "mega");
    RunFor(engine.time(), 0.75f);
    // The label's second of waiting runs from the credit, not from the message.
    const float credited = engine.time();
    EXPECT_TRUE(c().wallet.coinGainEffect->activeSelf());
    RunFor(credited, 0.99f);
    EXPECT_EQ(Label(), "500");
    std::vector<std::string> shown;
    while (engine.time() < credited + 2) {
        Frames(1);
        if (shown.empty() || shown.back() != Label())
            shown.push_back(Label());
    }
    std::vector<std::string> expected;
    // A tenth of the gap is (3700 - 500) / 10 = 320, giving 500, 820, 1140 and so on up to 3700,
    // eleven labels with none skipped.
    for (int c = 500; c <= 3700; c += 320)
        expected.push_back(std::to_string(c));
    EXPECT_EQ(shown, expected);
}

TEST_F(CreditTest, AGapBelowTenJumpsStraightToTheBalance) {
    Message("AnimInApp", "7");
    // The wait of 0.75 seconds and the label's second make 1.75, so by 1.8 a single jump must have
    // happened.
    RunFor(engine.time(), 1.8f);
    EXPECT_EQ(Label(), "507");
    EXPECT_FALSE(c().wallet.coinGainEffect->activeSelf());
}

TEST_F(CreditTest, GiveRewardPaysAHundredAUnitAndIgnoresAnythingElse) {
    Message("GiveReward", "3");
    EXPECT_EQ(c().wallet.money, 800);
    EXPECT_EQ(store().GetFloat("money"), 800);
    // Twenty nines do not fit in 64 bits. Eighteen do, but not once multiplied by 100, so the
    // product has to be guarded as well as the number.
    for (const char* text : {"three", "3.5", "", "99999999999999999999", "999999999999999999"}) {
        SCOPED_TRACE(text);
        Message("GiveReward", text);
        EXPECT_EQ(c().wallet.money, 800);
    }
    EXPECT_TRUE(Logged("is not a whole number"));
}

TEST_F(CreditTest, RemoveAdsHidesItsButtonsForGood) {
    Message("AnimInApp", "Removeads");
    RunFor(engine.time(), 0.8f);
    EXPECT_EQ(c().wallet.money, 500);
    EXPECT_EQ(store().GetInt("skloniRemoveads"), 1);
    Transform& shop = c().wallet.buyCoinsScreen->transform();
    for (const char* b : {"RemoveAds", "Restore"})
        EXPECT_FALSE(shop.Find(b)->gameObject().activeSelf()) << b;
    EXPECT_FALSE(
        c().adverts.zantoAd->transform().GetChild(0).GetChild(1).gameObject().activeSelf());

    // After a restart the slide keeps them hidden.
    engine::Engine next;
    // Copies each entry with the setter for its own type, because a value stored as another type
    // would read as the default.
    Launch(next, [&](engine::Engine& e) {
        for (const auto& entry : store().All())
            std::visit(
                [&](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, int>)
                        e.services.store->SetInt(entry.key, v);
                    else if constexpr (std::is_same_v<V, float>)
                        e.services.store->SetFloat(entry.key, v);
                    else
                        e.services.store->SetString(entry.key, v);
                },
                entry.value);
    });
    auto& again = *engine::Find("Main Camera")->GetComponent<game::Scrolling>();
    EXPECT_TRUE(again.wallet.skloniRemoveads);
    // Sliding the shop in must not bring the hidden buttons back.
    again.wallet.ToggleCoinShop();
    for (const char* b : {"RemoveAds", "Restore"})
        EXPECT_FALSE(again.wallet.buyCoinsScreen->transform().Find(b)->gameObject().activeSelf())
            << b;
}

TEST_F(CreditTest, PricesFillBothLabelsOfTheirPack) {
    // Pack name and price are split at "#", and the price is shown as it came, with its comma and
    // currency.
    Message("CoinsPrices", "mediumCena#1,99 EUR");
    Transform& medium = c().wallet.buyCoinsScreen->transform().GetChild(1);
    for (int label = 0; label < 2; ++label)
        EXPECT_EQ(medium.GetChild(label).gameObject().GetComponent<engine::TextMesh>()->text,
                  "1,99 EUR");
    EXPECT_TRUE(c().wallet.pokupioVrednostiZaCene);
    // A later slide leaves them as they are.
    c().wallet.ToggleCoinShop();
    EXPECT_FALSE(Logged("nije pokupio vrednosti za cene"));

    // The first text has no "#" and the second names no known pack; both must leave the mega
    // pack's label at "Buy".
    for (const char* text : {"megaCena", "otherCena#9"}) {
        Message("CoinsPrices", text);
        Transform& mega = c().wallet.buyCoinsScreen->transform().GetChild(3);
        EXPECT_EQ(mega.GetChild(0).gameObject().GetComponent<engine::TextMesh>()->text, "Buy");
    }
}

TEST_F(CreditTest, TheShopBodySlidesTheShopBackOut) {
    Tap("MoneyPlace");
    Frames(30);
    Transform& shop = c().wallet.buyCoinsScreen->transform();
    EXPECT_EQ(shop.localPosition().y, 0);
    // Above the packs, on the shop's own body.
    Vector3 body = c().stages.thisCamera->WorldToScreenPoint(shop.TransformPoint({0, 0.45f, 0}));
    body.z = 0;
    // Makes sure the point hits the shop's body and not a pack, which would start a purchase
    // instead.
    ASSERT_EQ(c().controller.RaycastFunction(body), "BuyCoinsScreen");
    PressAt(body);
    ReleaseAt(body);
    Frames(30);
    EXPECT_GT(shop.localPosition().y, 0);
    // With its collider off, the shop that has slid away catches no taps.
    EXPECT_FALSE(c().wallet.buyCoinsScreen->GetComponent<engine::BoxCollider>()->enabled);
}
