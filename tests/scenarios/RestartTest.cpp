// A restart is a new start of the program: only the store and the folders carry over.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "game/native/Bindings.h"
#include "game/native/KorvantaCMS.h"
#include "game/wardrobe/Input.h"
#include "tests/support/GameRun.h"

namespace {

class RestartTest : public testing_support::GameRun {
  protected:
    // What the player does after a start; the snapshot of where it leaves the game.
    nlohmann::json PlayAfterStart() {
        Tap("MoneyPlace", 60);
        driver->message("FacebookManager", "CheckLikes");
        driver->seconds(1.5f);
        return driver->dump();
    }
};

TEST_F(RestartTest, ARestartedGameIsTheGameANewProcessStarts) {
    Begin();
    // Leave behind what a run keeps beside the store: prices, the bridge's flags, the page
    // name, a blocked input gate, the native and iOS requests made so far.
    Tap("MoneyPlace", 60);
    Tap("BuyPaket_FacebookLike");
    Tap("BuyPaket2");
    Tap("BuyPaket_AdColony");
    for (const auto& [method, text] :
         {std::pair{"PriceInApp", "medium#9,99"}, {"onCMSReady", "true"}, {"BannerAlert", "Ready"}})
        driver->message("KorvantaCMS", method, std::string(text));
    driver->message("KorvantaCMS", "TurnOffUserInteraction");
    driver->frames(2);
    ASSERT_TRUE(game::KorvantaCMS::state().cene);
    ASSERT_TRUE(game::Input::state().overRideNeeded);
    ASSERT_FALSE(game::bindings::sent().empty());
    ASSERT_FALSE(driver->engine().services.host->calls().empty());

    driver->restart();
    // What the ended run left in the store is what a new process would open.
    const auto left = driver->engine().services.store->All();
    EXPECT_FALSE(game::KorvantaCMS::state().cene);
    EXPECT_FALSE(game::KorvantaCMS::state().cmsReady);
    EXPECT_FALSE(game::KorvantaCMS::state().bannerReady);
    EXPECT_TRUE(game::bindings::sent().empty());
    EXPECT_TRUE(driver->engine().services.host->calls().empty());
    Arrive();
    const nlohmann::json restarted = PlayAfterStart();
    EXPECT_EQ(restarted["store"].value("Like", 0), 1);
    EXPECT_FALSE(Errors());

    driver.reset();
    store = std::make_shared<engine::MemoryStore>();
    for (const auto& entry : left)
        engine::SetValue(*store, entry.key, entry.value);
    Begin();
    const nlohmann::json fresh = PlayAfterStart();
    EXPECT_EQ(restarted, fresh);
}

}  // namespace
