/*
 * Runs the real wardrobe with a plugin object as its host and checks the traffic both ways. Calls
 * out of the game go through KorvantaCMS or the in-app bindings and can be read back from the
 * plugin's call list or the list of sent bindings. Messages into the game are addressed to an
 * object by name, so a test lets at least one frame pass before it looks at their effect. Where an
 * Inbox is added to the main camera, it keeps the messages that arrive there.
 */
#include "app/lib/NativePlugin.h"
#include "engine/input/KeyCodes.h"
#include "game/native/OfferWallCoins.h"
#include "game/native/PrivacyPolicyLoader.h"
#include "game/scenes/LoadingScene.h"
#include "tests/native/NativeFixture.h"
#include "tests/support/WardrobeRun.h"

using game::KorvantaCMS;
using native_test::Inbox;

namespace {

class NativeWardrobeTest : public wardrobe_test::WardrobeRun {
  protected:
    // The game is not started here, because each test picks its own scene and has to hand over the
    // host while starting. The exported calls outlive a run, so entries left by an earlier test
    // would upset counts such as the six shop requests below.
    void SetUp() override { native_test::ResetNativeState(); }
    void TearDown() override {
        // The run ends first, so that a call exported while it closes down would be cleared as
        // well.
        WardrobeRun::TearDown();
        native_test::ResetNativeState();
    }
    void StartWithPlugin() {
        // The host is set in the start callback and is therefore in place for the start itself.
        // The inbox comes afterwards and misses whatever was sent to the camera before.
        Start([this](engine::Engine& e) { e.services.host = plugin; });
        inbox = &Active("Main Camera").AddComponent<Inbox>();
    }
    // Press and release are both fed before the frame runs, so one call is one full stroke of the
    // key.
    void ReleaseBack() {
        engine.input.FeedKey(engine::KeyCode::Back, true);
        engine.input.FeedKey(engine::KeyCode::Back, false);
        Frames(1);
    }

    std::shared_ptr<dressup::NativePlugin> plugin = std::make_shared<dressup::NativePlugin>();
    Inbox* inbox = nullptr;
};

TEST_F(NativeWardrobeTest, BridgeAndManagerOutliveASceneLoad) {
    StartWithPlugin();
    // The addresses are taken before the load, because afterwards a lookup by name could just as
    // well return the manager that the new scene adds.
    engine::GameObject* bridge = &Active("KorvantaCMS");
    engine::GameObject* manager = &Active("FacebookManager");
    engine.LoadScene(game::kWardrobeBuildIndex);
    Frames(1);
    // The kept ones are still there and still answer; the new scene adds a manager of its
    // own but no second bridge.
    int bridges = 0;
    engine.ForEachObject([&](engine::GameObject& go) {
        if (go.GetComponent<KorvantaCMS>())
            ++bridges;
        if (&go == manager) {
            EXPECT_TRUE(go.GetComponent<game::FacebookManager>());
        }
    });
    EXPECT_EQ(bridges, 1);
    EXPECT_EQ(KorvantaCMS::Instance().get(), bridge->GetComponent<KorvantaCMS>().get());
    KorvantaCMS::Instance()->StartCMSAction("Back");
    EXPECT_EQ(plugin->calls().back().args, std::vector<std::string>{"Back"});
}

TEST_F(NativeWardrobeTest, AnswersWhileTheLoadingScreenShowsAreNotLost) {
    // The start is on the loading screen, with 500 already stored, so the messages arrive while no
    // wardrobe exists to take them.
    Launch(
        engine,
        [this](engine::Engine& e) {
            e.services.host = plugin;
            e.services.store->SetFloat("money", 500);
        },
        game::kLoadingBuildIndex);
    ASSERT_EQ(engine.activeScene()->name(), "Loading");
    // A host reports what is pending right at start.
    for (const auto& [message, text] :
         std::vector<std::pair<std::string, std::string>>{{"PriceInApp", "mega#4,99"},
                                                          {"InAppPurchased", "mega"},
                                                          {"RewardFinished", "25"},
                                                          {"InAppPurchased", "Removeads"}})
        dressup::NativePlugin::Send(message, text);
    // The native side's own reward goes to the screen's camera; a text that is no number of
    // units keeps nothing.
    engine.QueueMessage("Main Camera", "GiveReward", "3");
    engine.QueueMessage("Main Camera", "GiveReward", "3x");
    Frames(1);
    EXPECT_FALSE(Logged("no active object named"));
    EXPECT_FALSE(Logged("has no receiver"));
    ASSERT_TRUE(KorvantaCMS::state().cene);
    // The text is split at "#": the product picks the place in the list, 3 for mega, and the price
    // stays text with its decimal comma.
    EXPECT_EQ((*KorvantaCMS::state().cene)[3], "4,99");
    // Each reward waits as an amount closed by "#", in order of arrival: mega is worth 3200, the
    // reward of 25 stays 25 and the camera's 3 becomes 300. Removeads is no amount and shows up
    // later as a flag.
    EXPECT_EQ(engine.services.store->GetString("pendingCoins", ""), "3200#25#300#");

    while (engine.activeScene()->name() == "Loading")
        Frames(1);
    // 500 stored + 3200 + 25 + 300 = 4025. The sum is written back and the waiting list is
    // removed, so a later start finds nothing to pay out twice.
    EXPECT_EQ(c().wallet.money, 4025);
    EXPECT_EQ(engine.services.store->GetFloat("money", 0), 4025);
    EXPECT_FALSE(engine.services.store->HasKey("pendingCoins"));
    EXPECT_TRUE(c().wallet.skloniRemoveads);
    // The bridge from the loading screen is the wardrobe's too.
    int bridges = 0;
    engine.ForEachObject(
        [&](engine::GameObject& go) { bridges += go.GetComponent<KorvantaCMS>() ? 1 : 0; });
    EXPECT_EQ(bridges, 1);
    // The wallet holds the new sum at once, while the text that shows it is checked only after 90
    // more frames.
    Frames(90);
    EXPECT_EQ(c().wallet.money_text->text, "4025");
}

TEST_F(NativeWardrobeTest, AFailingHostLeavesTheGameRunning) {
    StartWithPlugin();
    // From here a call to the host fails. The failure ends in a log line, and the tap that follows
    // is still handled without a KorvantaCMS error.
    plugin->setUnreachable(true);
    KorvantaCMS::Instance()->StartCMSAction("Save");
    EXPECT_TRUE(Logged("Error Contacting Android!"));
    Tap("Button_Top");
    EXPECT_FALSE(Logged("Error: KorvantaCMS"));
    EXPECT_TRUE(Logged("Kliknut je StartCMSAction za Save"));
}

TEST_F(NativeWardrobeTest, FifthBackLiftsANativeBlock) {
    StartWithPlugin();
    dressup::NativePlugin::Send("TurnOffUserInteraction");
    Frames(1);
    ASSERT_TRUE(game::Input::state().overRideNeeded);
    // The block must survive four strokes and fall with the fifth, so the flag is checked on both
    // sides of the limit.
    for (int i = 0; i < 4; ++i)
        ReleaseBack();
    EXPECT_TRUE(game::Input::state().overRideNeeded);
    ReleaseBack();
    EXPECT_FALSE(game::Input::state().overRideNeeded);
}

TEST_F(NativeWardrobeTest, NativePurchaseReachesTheWardrobe) {
    StartWithPlugin();
    // This scripts the plugin: a startAction with "Gift" is answered by InAppPurchased with
    // "large", which reaches the camera as AnimInApp.
    plugin->When("startAction", "Gift", {"InAppPurchased", "large"});
    KorvantaCMS::Instance()->StartCMSAction("Gift");
    Frames(1);
    EXPECT_EQ(inbox->animInApp, std::vector<std::string>{"large"});
}

TEST_F(NativeWardrobeTest, ShopButtonsGoThroughTheInAppBindingAndTheLikeOffer) {
    StartWithPlugin();
    auto c = this->c();
    for (const char* product : {"small", "medium", "large", "mega", "RemoveAds", "Restore"})
        c.wallet.InAppRequest(product);
    // One entry is kept for each request, in the order of the loop, so index 4 is RemoveAds.
    ASSERT_EQ(game::bindings::sent().size(), 6u);
    EXPECT_EQ(game::bindings::sent()[4].entry, "_sendMessageInApp");
    EXPECT_EQ(game::bindings::sent()[4].text, "RemoveAds");
    // Nothing reaches the host on this platform.
    EXPECT_TRUE(plugin->calls().empty());

    c.wallet.OpenLikePage();
    EXPECT_EQ(game::FacebookManager::state().stranica, "Vavoru");
    EXPECT_EQ(inbox->liked, 0);  // opening the page grants nothing by itself
    // The grant comes from CheckLikes, sent by hand here. It stores its flag under "Like" followed
    // by the page name.
    engine.QueueMessage("FacebookManager", "CheckLikes");
    Frames(1);
    EXPECT_EQ(inbox->liked, 1);
    EXPECT_EQ(engine.services.store->GetInt("LikeVavoru"), 1);
}

TEST_F(NativeWardrobeTest, PrivacyPanelStartsHiddenAndFillsFromTheResource) {
    StartWithPlugin();
    auto loader = Active("PrivacyPanel").GetComponent<game::PrivacyPolicyLoader>();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->privacyPanel->alpha, 0);
    EXPECT_FALSE(loader->privacyPanel->blocksRaycasts);
    EXPECT_FALSE(loader->privacyPanel->interactable);
    EXPECT_FALSE(loader->block->activeSelf());
    // The checks above hold before these frames run; the texts are looked at only after them.
    Frames(4);
    EXPECT_EQ(loader->privacyPolicyTitleText->text, "Privacy Policy");
    EXPECT_EQ(loader->privacyPolicyLink->text, "https://example.com/privacy");
    EXPECT_EQ(loader->privacyPolicyEmail->text, "privacy@example.com");
    // Searching backwards from position 0 can match only at the very start, so this compares the
    // beginning and leaves the rest of the policy open.
    EXPECT_EQ(loader->privacyPolicyText->text.rfind("Dress-up Wardrobe. This game", 0), 0u);
    EXPECT_TRUE(loader->contentHolder->activeSelf());
    loader->EnablePanel();
    EXPECT_EQ(loader->privacyPanel->alpha, 1);
    EXPECT_TRUE(loader->privacyPanel->blocksRaycasts && loader->privacyPanel->interactable);
    EXPECT_TRUE(loader->block->activeSelf());
    loader->GoToSitePrivacyPolicy();
    loader->GoToEmail();
    EXPECT_EQ(shell().urls(), (std::vector<std::string>{"https://example.com/privacy",
                                                        "mailto:privacy@example.com"}));
}

}  // namespace
