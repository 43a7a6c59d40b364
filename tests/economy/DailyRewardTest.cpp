#include <climits>
#include <optional>
#include <string>

#include "engine/components/Animator.h"
#include "engine/platform/standin/MemoryStore.h"
#include "game/economy/Credits.h"
#include "game/economy/DailyRecord.h"
#include "tests/economy/EconomyRun.h"
#include "tests/support/DailyCheck.h"

using namespace economy_test;
using testing_support::kContentHost;
using testing_support::kDailyCheckFrames;
using testing_support::kProbe;
using testing_support::kServer;

namespace {

// Coins on the cards of streak days 1 to 5.
constexpr int kCardCoins[] = {30, 50, 70, 100, 150};

engine::FakeWeb::Reply Answer(const std::string& body) {
    engine::FakeWeb::Reply r;
    r.body = body;
    return r;
}
// Sets only the error text, as Answer sets only the body; the error is what makes a request count
// as failed.
engine::FakeWeb::Reply Failure(const std::string& error) {
    engine::FakeWeb::Reply r;
    r.error = error;
    return r;
}

class DailyRewardTest : public EconomyRun {
  protected:
    // One visit: the probe and the server answer as given, the store holds the record.
    void Visit(std::optional<std::string> record, engine::FakeWeb::Reply server,
               engine::FakeWeb::Reply probe = Answer("<html>")) {
        StartWith(500, [&](engine::Engine& e) {
            e.services.store->DeleteAll();
            e.settings["probeUrl"] = kProbe;
            e.settings["contentHost"] = kContentHost;
            if (record)
                e.services.store->SetString("daily", *record);
            auto& w = static_cast<engine::FakeWeb&>(*e.services.web);
            w.Set(kProbe, probe);
            w.Set(kServer, server);
        });
        Frames(kDailyCheckFrames);
    }
    bool PanelUp() { return c().wallet.dailyRewards->activeSelf(); }
    bool Card(int i) {
        return c().wallet.dailyRewardsScreen->transform().GetChild(i).gameObject().activeSelf();
    }
    bool NoticeShown() { return c().stages.noInternetConnection->activeSelf(); }
};

}  // namespace

TEST_F(DailyRewardTest, TheStreakFollowsTheServersDay) {
    struct Case {
        const char* what;
        std::optional<std::string> record;
        const char* reply;
        int streak;  // today's streak day; 0 when nothing shows
        const char* stored;
    };
    const Case cases[] = {
        {"first launch", std::nullopt, "17/whatever", 1, "1##17"},
        {"next day", "3##17", "18", 4, "4##18"},
        {"the day before counts as next", "3##17", "16/x", 4, "4##16"},
        {"day 5 then the next day", "5##17", "18", 1, "1##18"},
        {"a gap", "4##17", "20", 1, "1##20"},
        {"same day", "2##17", "17", 0, "2##17"},
        // Nothing readable changes nothing.
        {"reply not a number", "2##17", "soon/18", 0, "2##17"},
        {"record streak out of range", "7##17", "18", 0, "7##17"},
        {"record unreadable", "2##x", "18", 0, "2##x"},
        // Day numbers beyond any real one are refused, never subtracted.
        {"reply day far out of range", "2##17", "9223372036854775807", 0, "2##17"},
        {"reply day far out of range below", "2##17", "-9223372036854775808/x", 0, "2##17"},
        {"record day far out of range", "2##-9223372036854775808", "18", 0,
         "2##-9223372036854775808"},
        {"the largest day numbers still count", "1##1000000000", "999999999", 2, "2##999999999"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        Visit(cs.record, Answer(cs.reply));
        EXPECT_EQ(store().GetString("daily"), cs.stored);
        EXPECT_EQ(PanelUp(), cs.streak != 0);
        EXPECT_EQ(c().wallet.money, 500);
        EXPECT_FALSE(NoticeShown());
        if (cs.streak == 0)
            continue;
        EXPECT_EQ(c().wallet.dayInRow, cs.streak);
        EXPECT_EQ(c().wallet.svotaZaDodavanje, kCardCoins[cs.streak - 1]);
        // Days reached so far are uncovered, the rest stay covered; a restart takes the later
        // cards away again.
        const bool restarted = cs.record && cs.streak == 1;
        for (int day = 2; day <= 5; ++day) {
            EXPECT_EQ(Card(day - 1), day > cs.streak) << "cover of day " << day;
            if (day <= cs.streak || restarted) {
                EXPECT_EQ(Card(day + 4), day <= cs.streak) << "card of day " << day;
            }
        }
        EXPECT_EQ(c().wallet.dailyRewardsScreen->GetComponent<engine::Animator>()->currentState(),
                  "DailyIn");
    }
}

TEST_F(DailyRewardTest, SameDayKeepsTheStoredStreak) {
    Visit("3##17", Answer("17"));
    EXPECT_EQ(c().wallet.dayInRow, 3);
    EXPECT_FALSE(PanelUp());
}

TEST_F(DailyRewardTest, OkCreditsTodaysCoinsOnce) {
    Visit("3##17", Answer("18"));
    // Once the panel has slid in.
    Frames(15);
    Tap("DayOK");
    EXPECT_EQ(c().wallet.money, 600);
    EXPECT_EQ(store().GetFloat("money"), 600);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(c().wallet.dailyRewardsScreen->GetComponent<engine::Animator>()->currentState(),
              "DailyOut");
    Frames(60);
    EXPECT_EQ(Label(), "600");
}

TEST_F(DailyRewardTest, AFailedProbeOrServerShowsTheNoticeOnce) {
    struct Case {
        const char* what;
        engine::FakeWeb::Reply probe, server;
    };
    const Case cases[] = {
        {"offline", Failure("no route"), Answer("17")},
        {"server down", Answer("<html>"), Failure("503")},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        Visit(std::nullopt, cs.server, cs.probe);
        EXPECT_TRUE(NoticeShown());
        EXPECT_FALSE(store().HasKey("daily"));
        EXPECT_FALSE(PanelUp());
        Tap("NoInternetConnection");
        EXPECT_FALSE(NoticeShown());
        // A second check in the same visit stays quiet.
        c().wallet.StartConnectivityCheck();
        Frames(kDailyCheckFrames);
        EXPECT_FALSE(NoticeShown());
    }
}

TEST_F(DailyRewardTest, OfflineHidesTheStoreButton) {
    StartWith(500, [](engine::Engine& e) { e.settings["probeUrl"] = kProbe; });
    c().stages.button_Store_3->gameObject().SetActive(true);
    Frames(kDailyCheckFrames);
    EXPECT_TRUE(NoticeShown());
    EXPECT_FALSE(c().stages.button_Store_3->gameObject().activeSelf());
}

TEST(DailyRecordTest, ReadsWhatItWrites) {
    EXPECT_EQ(game::DailyRecordText(4, 18), "4##18");
    auto r = game::ReadDailyRecord("4##18");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->streak, 4);
    EXPECT_EQ(r->day, 18);
    // The streak must lie between 1 and 5, and the day must be a whole number with nothing else
    // inside it.
    for (const char* bad : {"", "4##", "0##18", "6##18", "x##18", "4##1 8"})
        EXPECT_FALSE(game::ReadDailyRecord(bad)) << bad;
    EXPECT_EQ(game::ReadServerDay("17/rest/more"), 17);
    EXPECT_EQ(game::ReadServerDay("17"), 17);
    EXPECT_FALSE(game::ReadServerDay("/17"));
    // A billion either way is the last day accepted; one more is refused, in the reply and in the
    // record alike.
    EXPECT_EQ(game::ReadServerDay("-1000000000"), -1000000000);
    EXPECT_FALSE(game::ReadServerDay("1000000001"));
    EXPECT_FALSE(game::ReadDailyRecord("1##-1000000001"));
    EXPECT_EQ(game::DaysApart(-1000000000, 1000000000), 2000000000);
    EXPECT_EQ(game::DaysApart(17, 16), 1);
    // The smallest 64-bit value has no positive counterpart, so it must be turned away before any
    // subtraction or sign change could overflow.
    EXPECT_FALSE(game::DaysApart(LLONG_MIN, 1));
    EXPECT_FALSE(game::DaysApart(0, LLONG_MIN));
}

TEST_F(DailyRewardTest, TodaysCoinsAreOwedFromTheMomentTheRecordNamesToday) {
    std::shared_ptr<engine::KeyValueStore> kept = std::make_shared<engine::MemoryStore>();
    auto visit = [&](engine::Engine& e, const char* day) {
        Launch(e, [&](engine::Engine& en) {
            en.services.store = kept;
            en.settings["probeUrl"] = kProbe;
            en.settings["contentHost"] = kContentHost;
            auto& w = static_cast<engine::FakeWeb&>(*en.services.web);
            w.Set(kProbe, Answer("<html>"));
            w.Set(kServer, Answer(day));
        });
        for (int i = 0; i < kDailyCheckFrames; ++i)
            e.Step(kFrame);
    };
    {
        // The game ends with the panel up, before "DayOK".
        engine::Engine first;
        visit(first, "17");
        ASSERT_TRUE(PanelUp());
        EXPECT_EQ(kept->GetString("daily"), "1##17");
        EXPECT_EQ(c().wallet.money, 500);
    }
    {
        // The next start pays them, and the same day shows no panel again.
        engine::Engine second;
        visit(second, "17");
        EXPECT_EQ(c().wallet.money, 530);
        EXPECT_EQ(kept->GetFloat("money"), 530);
        EXPECT_FALSE(PanelUp());
    }
    {
        // Collected with "DayOK" they are paid once.
        engine::Engine third;
        visit(third, "18");
        ASSERT_TRUE(PanelUp());
        c().wallet.CollectDailyReward();
        EXPECT_EQ(c().wallet.money, 580);
    }
    engine::Engine fourth;
    visit(fourth, "18");
    EXPECT_EQ(c().wallet.money, 580);
    EXPECT_FALSE(kept->HasKey(game::kPendingCoinsKey));
}
