/*
 * Plays the rating dialog of the pose stage through real taps. SetUp starts the game with test
 * links in its settings and goes on to the pose stage; the tests then set the photo counter, call
 * OfferRating and use the dialog's buttons. The outcome is read from the dialog object, the bar's
 * colliders, the stored AlreadyRated key, the web requests and the opened addresses.
 */
#include <algorithm>

#include "game/wardrobe/Scrolling.h"
#include "tests/support/WardrobeRun.h"

using namespace engine;
using wardrobe_test::WardrobeRun;

namespace {

constexpr const char* kStore = "https://store.test/dressup";
constexpr const char* kProbe = "https://probe.test/";

class RateDialogTest : public WardrobeRun {
  protected:
    void SetUp() override {
        Start([](Engine& e) {
            e.settings["storeLink"] = kStore;
            e.settings["rateProbeLink"] = kProbe;
        });
        Frames(1);
        // The dialog waits beside the pose stage.
        Tap("Button__Next");
        Frames(1);
    }
    FakeWeb& web() { return static_cast<FakeWeb&>(*engine.services.web); }
    KeyValueStore& store() { return *engine.services.store; }
    // True when at least one of the three buttons takes taps, so a false result proves that all
    // three are off.
    bool BarTakesTaps() {
        auto takes = [](const Ref<Transform>& group, int child) {
            return group->GetChild(child).gameObject().GetComponent<BoxCollider>()->enabled;
        };
        return takes(c().stages.button_Back_1, 0) || takes(c().stages.button_MoreGames_2, 2) ||
               takes(c().stages.button_Next_4, 3);
    }
    // AlreadyRated must not be 1 here, or ten photos bring no offer. A failed ASSERT leaves only
    // this helper, and the calling test runs on.
    void OpenDialog() {
        c().photos.N0Clicks = 10;
        c().stages.OfferRating();
        Frames(1);
        ASSERT_TRUE(c().stages.rateHolder->activeSelf());
    }
};

}  // namespace

TEST_F(RateDialogTest, EveryTenthPhotoAsksUntilRated) {
    struct Case {
        int photos;
        bool rated;
        bool asks;
    };
    // The rated case stands last because the loop never removes the key it stores.
    const Case cases[] = {{9, false, false},
                          {10, false, true},
                          {11, false, false},
                          {20, false, true},
                          {10, true, false}};
    for (const Case cs : cases) {
        SCOPED_TRACE(testing::Message() << cs.photos << " " << cs.rated);
        c().stages.rateHolder->SetActive(false);
        // A case that asks leaves the bar off. One collider switched on by hand is enough for
        // BarTakesTaps to be true again before the next offer.
        c().stages.button_Back_1->GetChild(0).gameObject().GetComponent<BoxCollider>()->enabled =
            true;
        if (cs.rated)
            store().SetInt("AlreadyRated", 1);
        c().photos.N0Clicks = cs.photos;
        c().stages.OfferRating();
        EXPECT_EQ(c().stages.rateHolder->activeSelf(), cs.asks);
        EXPECT_EQ(BarTakesTaps(), !cs.asks);
    }
}

TEST_F(RateDialogTest, RatingOpensTheStorePageOnlyWhenOnline) {
    struct Case {
        const char* error;
        bool opened;
    };
    for (const Case cs : {Case{"", true}, Case{"Cannot resolve destination host", false}}) {
        SCOPED_TRACE(cs.error);
        // The online round stores the key, which would keep the dialog shut in the offline round.
        store().DeleteKey("AlreadyRated");
        c().stages.noInternetConnection->SetActive(false);
        // Opened addresses pile up over both rounds, so each round counts from here.
        const size_t urls = shell().urls().size();
        web().Set(kProbe, {"<html/>", cs.error, 2, false});
        OpenDialog();
        Tap("Button_Rate");
        EXPECT_FALSE(c().stages.rateHolder->activeSelf());
        EXPECT_TRUE(BarTakesTaps());
        // Nothing opens before the probe answers.
        EXPECT_EQ(shell().urls().size(), urls);
        Frames(3);
        EXPECT_EQ(shell().urls().size() - urls, cs.opened ? 1u : 0u);
        if (cs.opened) {
            EXPECT_EQ(shell().urls().back(), kStore);
        }
        EXPECT_EQ(store().GetInt("AlreadyRated", 0), cs.opened ? 1 : 0);
        EXPECT_EQ(c().stages.noInternetConnection->activeSelf(), !cs.opened);
    }
}

TEST_F(RateDialogTest, NotNowClosesWithoutAsking) {
    OpenDialog();
    Tap("Button_Norate");
    Frames(2);
    EXPECT_FALSE(c().stages.rateHolder->activeSelf());
    EXPECT_TRUE(BarTakesTaps());
    EXPECT_EQ(std::count(web().requested().begin(), web().requested().end(), kProbe), 0);
    EXPECT_FALSE(store().HasKey("AlreadyRated"));
}

TEST_F(RateDialogTest, TheButtonsNeedOnlyTheReleaseOnThem) {
    web().Set(kProbe, {"ok", "", 0, false});
    OpenDialog();
    const Vector3 on = PointOn("Button_Rate");
    // The press must land off the button, and the ASSERT below makes sure of it; otherwise this
    // would be an ordinary tap.
    const Vector3 beside = on + Vector3{0, 79, 0};
    ASSERT_NE(c().controller.RaycastFunction(beside), "Button_Rate");
    PressAt(beside);
    ReleaseAt(on);
    Frames(2);
    EXPECT_EQ(shell().urls(), std::vector<std::string>{kStore});
}

TEST(RateLinks, FallBackToPlainAddresses) {
    Engine e;
    // A search from position 0 can match only at the start, so 0 means the address begins with the
    // prefix.
    EXPECT_EQ(game::Stages::StoreLink().rfind("https://", 0), 0u);
    EXPECT_EQ(game::Stages::RateProbeLink().rfind("https://", 0), 0u);
    e.settings["storeLink"] = kStore;
    EXPECT_EQ(game::Stages::StoreLink(), kStore);
}
