#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "engine/runner/StoreValue.h"
#include "game/economy/Credits.h"
#include "tests/economy/EconomyRun.h"

using namespace economy_test;

namespace {

class BalanceTest : public EconomyRun {};

}  // namespace

TEST_F(BalanceTest, AStoredBalanceThatIsNoNumberOfCoinsIsNeverTakenNorLost) {
    struct Case {
        const char* what;
        engine::KeyValueStore::Value stored;
        bool keptAside;  // not a number: kept under a key of its own
        const char* logged;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"NaN", std::numeric_limits<float>::quiet_NaN(), true, "not a number of coins"},
        {"infinity", inf, true, "not a number of coins"},
        {"minus infinity", -inf, true, "not a number of coins"},
        // Another type reads as the default, as the store's rule says, but not in silence.
        {"an int", 900, false, "the int 900, not a float"},
        {"a text", std::string("900"), false, "the text \"900\", not a float"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        engine::Engine run;
        Launch(run,
               [&](engine::Engine& e) { engine::SetValue(*e.services.store, "money", cs.stored); });
        EXPECT_EQ(c().wallet.money, 500);
        EXPECT_EQ(c().wallet.money_text->text, "500");
        EXPECT_GT(testing_support::CountLogged(run.log, cs.logged), 0);
        engine::KeyValueStore& store = *run.services.store;
        ASSERT_EQ(store.HasKey("moneyUnreadable"), cs.keptAside);
        if (cs.keptAside) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("moneyUnreadable", 0)),
                      std::bit_cast<std::uint32_t>(std::get<float>(cs.stored)));
        }
        // Buying works from the balance we start with, and what was kept stays.
        Buy(HairListEntry("frizura02_fin_sk"));
        EXPECT_EQ(store.GetFloat("money", -1), 470);
        EXPECT_EQ(store.HasKey("moneyUnreadable"), cs.keptAside);
    }
}

TEST_F(BalanceTest, KeptCreditsAreSummedBeforeTheyMeetALargeBalance) {
    // At 2^24 a float steps by two, so a coin added alone rounds away.
    engine::Engine run;
    Launch(run, [](engine::Engine& e) {
        e.services.store->SetFloat("money", 16777216.0f);
        for (int i = 0; i < 1000; ++i)
            game::AddPendingCoins(*e.services.store, 1);
    });
    EXPECT_EQ(c().wallet.money, 16778216.0f);
    EXPECT_EQ(run.services.store->GetFloat("money", 0), 16778216.0f);
    EXPECT_FALSE(run.services.store->HasKey(game::kPendingCoinsKey));
}

TEST_F(BalanceTest, TheLabelShowsTheRoundedBalanceHoweverLarge) {
    struct Case {
        float money;
        const char* label;
    };
    const Case cases[] = {
        {2147483648.0f, "2147483648"},
        {4294967296.0f, "4294967296"},
        {3e38f, "300000000549775575777803994281145270272"},
        {2.5f, "2"},
        {3.5f, "4"},
        {-0.4f, "0"},
        {-2.6f, "-3"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.label);
        engine::Engine run;
        Launch(run, [&](engine::Engine& e) { e.services.store->SetFloat("money", cs.money); });
        EXPECT_EQ(c().wallet.money_text->text, cs.label);
    }
}

TEST_F(BalanceTest, TheCountUpCrossesTwoToTheThirtyFirst) {
    StartWith(2147483000.0f);
    engine.QueueMessage("Main Camera", "AnimInApp", "mega");
    std::vector<std::string> shown;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        if (shown.empty() || shown.back() != Label())
            shown.push_back(Label());
    }
    // The float balance steps by 256 up there; the count goes up in tenths and ends on it.
    ASSERT_GE(shown.size(), 10u);
    EXPECT_EQ(shown.front(), "2147483008");
    EXPECT_EQ(shown.back(), "2147486208");
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_LT(std::stod(shown[i - 1]), std::stod(shown[i]));
}
