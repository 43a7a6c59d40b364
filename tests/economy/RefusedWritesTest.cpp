// A store that refuses writes (a full or read-only disk) never costs the player a credit: the
// coins count at once and reach the store with the first write that holds.
#include <memory>
#include <string>

#include "game/economy/Credits.h"
#include "game/economy/WholeNumber.h"
#include "game/scenes/LoadingScene.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/economy/EconomyRun.h"
#include "tests/support/FailingStore.h"

using namespace economy_test;

namespace {

class RefusedWritesTest : public EconomyRun {
  protected:
    std::shared_ptr<testing_support::FailingStore> disk =
        std::make_shared<testing_support::FailingStore>();
    std::unique_ptr<engine::Engine> run;

    // A game on the disk with 500 coins, its wardrobe started.
    void Play(int buildIndex = game::kWardrobeBuildIndex) {
        run = std::make_unique<engine::Engine>();
        Launch(
            *run,
            [&](engine::Engine& e) {
                e.services.store = disk;
                if (!disk->HasKey("money"))
                    disk->SetFloat("money", 500);
            },
            buildIndex);
    }
    void Seconds(float s) {
        const float until = run->time() + s;
        while (run->time() < until)
            run->Step(kFrame);
    }
    game::Wallet& Wallet() {
        return engine::Find("Main Camera")->GetComponent<game::Scrolling>()->wallet;
    }
    void Refuse(bool everything) {
        disk->full = everything;
        disk->failing = everything ? "" : "money";
    }
    void Accept() {
        disk->full = false;
        disk->failing.clear();
    }
    float Stored() { return disk->GetFloat("money", -1); }
};

struct Credit {
    const char* what;
    const char* method;
    const char* text;
    float after;
    // A key written with the coins; none when empty.
    const char* mark;
};
const Credit kCredits[] = {
    {"a bought pack", "AnimInApp", "small", 800, ""},
    {"an amount", "AnimInApp", "7", 507, ""},
    {"a native reward", "GiveReward", "3", 800, ""},
    {"the page like", "Liked", "", 1000, "Liked"},
    {"the ad removal", "AnimInApp", "Removeads", 500, "skloniRemoveads"},
};

}  // namespace

TEST_F(RefusedWritesTest, ARefusedCreditCountsAtOnceAndIsWrittenWithTheNextWriteThatHolds) {
    for (bool everything : {true, false})
        for (const Credit& cs : kCredits) {
            SCOPED_TRACE(std::string(cs.what) + (everything ? ", every write refused" : ""));
            disk = std::make_shared<testing_support::FailingStore>();
            Play();
            Refuse(everything);
            run->QueueMessage("Main Camera", cs.method, cs.text);
            Seconds(3);
            EXPECT_EQ(Wallet().money, cs.after);
            EXPECT_EQ(Wallet().money_text->text, game::RoundedText(cs.after));
            EXPECT_EQ(Stored(), 500);
            // Only the ad removal writes no balance.
            if (everything || cs.after != 500) {
                EXPECT_GT(testing_support::CountLogged(run->log, "could not be"), 0);
            }

            // The next credit's write takes the first one along, and nothing stays owed.
            Accept();
            run->QueueMessage("Main Camera", "AnimInApp", "1");
            Seconds(3);
            EXPECT_EQ(Wallet().money, cs.after + 1);
            EXPECT_EQ(Stored(), cs.after + 1);
            EXPECT_FALSE(disk->HasKey(game::kPendingCoinsKey));
            if (*cs.mark) {
                EXPECT_EQ(disk->GetInt(cs.mark, 0), 1);
            }

            // Paid once: the next start finds nothing more.
            run.reset();
            Play();
            EXPECT_EQ(Wallet().money, cs.after + 1);
        }
}

TEST_F(RefusedWritesTest, ARefusedCreditIsWrittenWhenTheGameEnds) {
    for (const Credit& cs : kCredits) {
        SCOPED_TRACE(cs.what);
        disk = std::make_shared<testing_support::FailingStore>();
        Play();
        Refuse(true);
        run->QueueMessage("Main Camera", cs.method, cs.text);
        Seconds(3);
        Accept();
        run.reset();
        EXPECT_EQ(Stored(), cs.after);
        EXPECT_FALSE(disk->HasKey(game::kPendingCoinsKey));
        if (*cs.mark) {
            EXPECT_EQ(disk->GetInt(cs.mark, 0), 1);
        }
    }
}

TEST_F(RefusedWritesTest, ACreditKeptBeforeItsBalanceWasRefusedIsPaidOnceWhateverEnds) {
    // The credit is kept, then adding it to the balance is refused.
    auto keptThenRefused = [&] {
        disk = std::make_shared<testing_support::FailingStore>();
        Play();
        Refuse(false);
        run->QueueMessage("Main Camera", "AnimInApp", "small");
        Seconds(3);
        EXPECT_EQ(Wallet().money, 800);
        EXPECT_EQ(game::PendingCoins(*disk), std::vector<long long>{300});
    };

    SCOPED_TRACE("killed while the disk still refuses: the next start pays the kept credit");
    keptThenRefused();
    run.reset();  // its last try is refused too
    Accept();
    EXPECT_EQ(Stored(), 500);
    Play();
    EXPECT_EQ(Wallet().money, 800);
    EXPECT_EQ(Stored(), 800);

    SCOPED_TRACE("a purchase writes the balance: the kept credit leaves with it");
    keptThenRefused();
    Accept();
    Buy(HairListEntry("frizura02_fin_sk"));
    EXPECT_EQ(Stored(), 770);
    EXPECT_FALSE(disk->HasKey(game::kPendingCoinsKey));
    run.reset();
    Play();
    EXPECT_EQ(Wallet().money, 770);
}

TEST_F(RefusedWritesTest, ARewardRefusedOnTheLoadingScreenIsPaidByTheWardrobe) {
    Play(game::kLoadingBuildIndex);
    Refuse(true);
    run->QueueMessage("Main Camera", "GiveReward", "3");
    while (run->activeScene()->name() == "Loading")
        run->Step(kFrame);
    Seconds(3);
    EXPECT_EQ(Wallet().money, 800);
    EXPECT_EQ(Wallet().money_text->text, "800");
    EXPECT_EQ(Stored(), 500);
    Accept();
    run.reset();
    EXPECT_EQ(Stored(), 800);
    EXPECT_FALSE(disk->HasKey(game::kPendingCoinsKey));
}
