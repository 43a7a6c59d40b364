/*
 * Checks what a start makes of the balance and the pending credits it finds in the store, and how
 * the label shows the result. Most cases put their values into the store while the engine is
 * launched, before the wardrobe reads them, then look at wallet, label, log and store. Values that
 * cannot be read are moved to keys of their own, while readable credits are summed and paid into
 * the balance. The last test runs a credit's count-up where floats are coarse.
 */
#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "engine/platform/KeyValueStore.h"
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
        const char* logged;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"NaN", std::numeric_limits<float>::quiet_NaN(), "not a number of coins"},
        {"infinity", inf, "not a number of coins"},
        {"minus infinity", -inf, "not a number of coins"},
        // Another type reads as the default, as the store's rule says, but not in silence.
        {"an int", 900, "the int 900, not a float"},
        {"a text", std::string("900"), "the text \"900\", not a float"},
    };
    // Each is kept under a key of its own, as it was: the same type, the same bits.
    auto keptAsIs = [](const engine::KeyValueStore& store, const engine::KeyValueStore::Value& v) {
        // Walks the raw entries because the typed getters would give the default for a value of
        // another type.
        for (const auto& entry : store.All())
            if (entry.key == "moneyUnreadable") {
                // The index is the stored type, so the int 900 does not pass for a float 900.
                if (v.index() != entry.value.index())
                    return false;
                // NaN never equals itself, so floats are compared by their bits; with == the NaN
                // case could not succeed.
                if (const float* f = std::get_if<float>(&v))
                    return std::bit_cast<std::uint32_t>(*f) ==
                           std::bit_cast<std::uint32_t>(std::get<float>(entry.value));
                return v == entry.value;
            }
        return false;
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        engine::Engine run;
        Launch(run,
               [&](engine::Engine& e) { engine::SetValue(*e.services.store, "money", cs.stored); });
        // 500 is the balance of a new game; even the readable-looking 900 is not taken.
        EXPECT_EQ(c().wallet.money, 500);
        EXPECT_EQ(c().wallet.money_text->text, "500");
        EXPECT_GT(testing_support::CountLogged(run.log, cs.logged), 0);
        engine::KeyValueStore& store = *run.services.store;
        EXPECT_TRUE(keptAsIs(store, cs.stored));
        // Buying works from the balance we start with, and what was kept stays.
        Buy(HairListEntry("frizura02_fin_sk"));
        // The hair costs 30, so 500 leaves 470, and this write must not touch the value set aside.
        EXPECT_EQ(store.GetFloat("money", -1), 470);
        EXPECT_TRUE(keptAsIs(store, cs.stored));
    }
}

TEST_F(BalanceTest, KeptCreditsThatCannotBeReadAreSetAsideNeverDeleted) {
    struct Case {
        const char* what;
        engine::KeyValueStore::Value kept;
        float paid;
        // What stays aside under our key, as it was; null when the key holds no text.
        engine::KeyValueStore::Value aside;
    };
    // A pending amount counts only when closed by "#". "25#abc#7#" pays 25 + 7 = 32 and sets
    // "abc#" aside; in "25#300" the 300 has no closing mark, so only 25 is paid and the rest is
    // kept as "300#". Twenty nines do not fit in 64 bits and are set aside too. A value that is no
    // text pays nothing and keeps its type.
    const Case cases[] = {
        {"no \"#\"", std::string("300"), 0, std::string("300#")},
        {"text after the last \"#\"", std::string("25#300"), 25, std::string("300#")},
        {"no number", std::string("25#abc#7#"), 32, std::string("abc#")},
        {"out of range", std::string("99999999999999999999#5#"), 5,
         std::string("99999999999999999999#")},
        {"an int", 300, 0, 300},
        {"a float", 300.0f, 0, 300.0f},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        engine::Engine run;
        Launch(run, [&](engine::Engine& e) {
            e.services.store->SetFloat("money", 500);
            engine::SetValue(*e.services.store, game::kPendingCoinsKey, cs.kept);
        });
        engine::KeyValueStore& store = *run.services.store;
        EXPECT_EQ(c().wallet.money, 500 + cs.paid);
        // The pending key must go, or the next start would pay the readable amounts again.
        EXPECT_FALSE(store.HasKey(game::kPendingCoinsKey));
        bool found = false;
        for (const auto& entry : store.All())
            if (entry.key == game::kUnreadablePendingKey) {
                // Without this flag the loop would pass silently when nothing had been set aside.
                found = true;
                EXPECT_EQ(entry.value, cs.aside);
            }
        EXPECT_TRUE(found);
        EXPECT_GT(testing_support::CountLogged(run.log, game::kUnreadablePendingKey), 0);

        // A second start leaves what is aside alone.
        engine::Engine again;
        // Both engines share one store, so the second start sees just what the first left behind.
        Launch(again, [&](engine::Engine& e) { e.services.store = run.services.store; });
        EXPECT_EQ(c().wallet.money, 500 + cs.paid);
        for (const auto& entry : store.All())
            if (entry.key == game::kUnreadablePendingKey) {
                EXPECT_EQ(entry.value, cs.aside);
            }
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
    // 2^24 + 1000 is even and so an exact float. Added one by one, each coin would round back to
    // 16777216 and all thousand would be lost.
    EXPECT_EQ(c().wallet.money, 16778216.0f);
    EXPECT_EQ(run.services.store->GetFloat("money", 0), 16778216.0f);
    EXPECT_FALSE(run.services.store->HasKey(game::kPendingCoinsKey));
}

TEST_F(BalanceTest, TheLabelShowsTheRoundedBalanceHoweverLarge) {
    struct Case {
        float money;
        const char* label;
    };
    // Halves go to the even neighbour, so 2.5 shows 2 and 3.5 shows 4, and -0.4 shows 0 without a
    // minus sign. The first row is 2^31, one more than an int holds, and 3e38 is beyond any
    // built-in integer, so its digits are those of the nearest float.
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
    // Just below 2^31 floats lie 128 apart, so this is held as 2147483008, the first label
    // expected. The pack's 3200 makes 2147486208, which is a float again.
    StartWith(2147483000.0f);
    engine.QueueMessage("Main Camera", "AnimInApp", "mega");
    std::vector<std::string> shown;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        // Keeps a label only when it changes, so the list is the sequence a player sees and can be
        // checked for climbing strictly.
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
