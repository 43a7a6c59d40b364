/*
 * Runs OfferWallCoins against a points ledger and checks when earned points reach the camera as an
 * AnimInApp message. The exchange has several steps: the component asks for the total, spends it,
 * and credits the amount once the spending is confirmed. Answers come in as frames run, so the
 * tests step frame by frame. Service, platform and settings must be in place before the component
 * is made, since they decide whether it connects at all.
 */
#include "engine/platform/standin/PointsLedger.h"
#include "game/native/OfferWallCoins.h"
#include "tests/native/NativeFixture.h"
#include "tests/support/EngineFixture.h"

using engine::OfferWall;
using game::OfferWallCoins;
using native_test::Inbox;

namespace {

// A pair that the component accepts. The id has the GUID form of 8-4-4-4-12 hex digits; the last
// test shows another form being refused.
const char* const kId = "0123abcd-4567-89ef-0123-456789abcdef";
const char* const kKey = "Ab3dEf6hIj9lMn2pQr5t";

class OfferWallCoinsTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine.services.offerWall = ledger;
        engine.services.platform = engine::RuntimePlatform::Android;
        engine.settings[OfferWallCoins::kAndroidId] = kId;
        engine.settings[OfferWallCoins::kAndroidKey] = kKey;
        inbox = &Make("Main Camera").AddComponent<Inbox>();
    }
    // Each call makes another object, so a test that loops has to destroy the previous one. The
    // frame lets the new component start.
    void StartCoins() {
        coins = &Make("offers").AddComponent<OfferWallCoins>();
        Frames(1);
    }
    void Deliver() { Frames(1); }

    std::shared_ptr<engine::PointsLedger> ledger = std::make_shared<engine::PointsLedger>();
    Inbox* inbox = nullptr;
    OfferWallCoins* coins = nullptr;
};

TEST_F(OfferWallCoinsTest, FetchedPointsAreSpentAndCreditedOnConfirmation) {
    struct Case {
        int points;
        std::vector<std::string> credited;
    };
    for (const Case& c : {Case{120, {"120"}}, Case{0, {}}}) {
        SCOPED_TRACE(c.points);
        inbox->animInApp.clear();
        // A fresh ledger for each case keeps points and subscriptions of the case before out of
        // this one. It has to be in the services before StartCoins.
        ledger = std::make_shared<engine::PointsLedger>();
        engine.services.offerWall = ledger;
        ledger->Earn(c.points);
        StartCoins();
        ASSERT_TRUE(ledger->connected());
        for (int i = 0; i < 4; ++i)
            Deliver();
        // 120 points give one message "120"; a total of 0 gives no message at all, not a "0".
        EXPECT_EQ(inbox->animInApp, c.credited);
        EXPECT_EQ(coins->coinsToTake, 0);
        EXPECT_EQ(ledger->QueryPointsTotal(), 0);
        // Without this the component of the first case would still be there when the second one
        // starts.
        engine::Destroy(coins->gameObject());
    }
}

TEST_F(OfferWallCoinsTest, PointsEarnedWhileASpendingIsUnderwayComeLater) {
    ledger->Earn(100);
    StartCoins();
    Deliver();  // the total: 100 spent
    // The 100 are already spent at this point, so these 30 belong to a total that has not been
    // asked for yet.
    ledger->Earn(30);
    for (int i = 0; i < 3; ++i)
        Deliver();
    // The confirmation carried the total left when it was spent (0); the 30 wait.
    EXPECT_EQ(inbox->animInApp, std::vector<std::string>{"100"});
    // Resuming asks for the total again. It is now 30, which is spent and credited as a message of
    // its own.
    engine.Pause(false);
    for (int i = 0; i < 3; ++i)
        Deliver();
    EXPECT_EQ(inbox->animInApp, (std::vector<std::string>{"100", "30"}));
}

TEST_F(OfferWallCoinsTest, ResumingAsksForTheTotalAgainPausingDoesNot) {
    StartCoins();
    Deliver();
    ledger->Earn(5);
    // Going into the pause must not ask for the total, so the 5 points stay uncredited until the
    // resume below.
    engine.Pause(true);
    Deliver();
    EXPECT_TRUE(inbox->animInApp.empty());
    engine.Pause(false);
    for (int i = 0; i < 3; ++i)
        Deliver();
    EXPECT_EQ(inbox->animInApp, std::vector<std::string>{"5"});
}

TEST_F(OfferWallCoinsTest, DisplayAdvertWaitsWhileAViewIsOpen) {
    StartCoins();
    // Two display adverts are fetched but one is shown: the first fetch falls between opening and
    // closing the view, the second comes after it.
    ledger->Raise(OfferWall::Event::ViewOpened, 1);
    ledger->Raise(OfferWall::Event::DisplayAdFetched);
    ledger->Raise(OfferWall::Event::ViewClosed, 1);
    ledger->Raise(OfferWall::Event::DisplayAdFetched);
    ledger->Raise(OfferWall::Event::FullScreenAdFetched);
    Deliver();
    EXPECT_EQ(ledger->shown(), (std::vector<std::string>{"display advert", "full-screen advert"}));
}

TEST_F(OfferWallCoinsTest, DisabledCoinsHearNothingAgain) {
    StartCoins();
    Deliver();
    coins->setEnabled(false);
    EXPECT_EQ(ledger->subscriberCount(), 0);
    // Disabling dropped the subscriptions, and enabling again does not bring them back. The total
    // requested below therefore finds no listener, and the 50 points stay unspent.
    coins->setEnabled(true);
    ledger->Earn(50);
    ledger->RequestPointsTotal();
    for (int i = 0; i < 3; ++i)
        ledger->Poll();
    EXPECT_TRUE(inbox->animInApp.empty());
    EXPECT_EQ(ledger->QueryPointsTotal(), 50);
}

TEST_F(OfferWallCoinsTest, WithoutAValidPairTheOfferWallStaysOff) {
    struct Case {
        const char* name;
        engine::RuntimePlatform platform;
        const char* id;
        const char* key;
        const char* logged;
    };
    // A null last field means that no log text is checked for the case. The Android settings alone
    // are written in the loop, so the iOS case fails on its missing id although the Android pair
    // is valid.
    const Case cases[] = {
        {"desktop", engine::RuntimePlatform::LinuxPlayer, kId, kKey, nullptr},
        {"no key", engine::RuntimePlatform::Android, kId, "",
         "off, the setting offerWallAndroidKey is missing"},
        {"bad id", engine::RuntimePlatform::Android, "not-a-guid", kKey,
         "off, the setting offerWallAndroidId is not of the expected form"},
        {"no iOS pair", engine::RuntimePlatform::IPhonePlayer, kId, kKey,
         "off, the setting offerWallIosId is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ledger = std::make_shared<engine::PointsLedger>();
        engine.services.offerWall = ledger;
        engine.services.platform = c.platform;
        engine.settings[OfferWallCoins::kAndroidId] = c.id;
        engine.settings[OfferWallCoins::kAndroidKey] = c.key;
        // With points waiting, an empty inbox shows that the wall is off and not merely that there
        // was nothing to credit.
        ledger->Earn(10);
        StartCoins();
        for (int i = 0; i < 3; ++i)
            Deliver();
        EXPECT_FALSE(ledger->connected());
        EXPECT_TRUE(inbox->animInApp.empty());
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
        engine::Destroy(coins->gameObject());
    }
    // The points total is still asked for, and no key ever reaches the log.
    EXPECT_TRUE(Logged("points total failed"));
    // The log runs through all four cases, so this covers the ones that were given a real key.
    for (const auto& line : engine.log.lines())
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

}  // namespace
