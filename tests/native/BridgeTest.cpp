/*
 * Tests the bridge component from both ends: requests made on it are compared with the calls the
 * plugin recorded, and answers sent through the plugin with the status text, shared flags, prices
 * and forwarded purchases they lead to. Answers arrive on a later frame, so a test goes through
 * Answer or steps a frame itself before it looks. Some state, such as the price table, is static
 * and outlives a bridge, so the native state is reset before and after every test. The last two
 * tests cover the bindings, which act differently by platform.
 */
#include <functional>
#include <optional>

#include "app/lib/NativePlugin.h"
#include "game/wardrobe/Input.h"
#include "tests/native/NativeFixture.h"
#include "tests/support/EngineFixture.h"

using game::KorvantaCMS;
using native_test::Inbox;

namespace {

class BridgeTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        native_test::ResetNativeState();
        engine.services.host = plugin;
        // Has to exist before NewBridge runs, which clears its list through this pointer.
        inbox = &Make("Main Camera").AddComponent<Inbox>();
        NewBridge();
    }
    void TearDown() override { native_test::ResetNativeState(); }

    // A bridge with no status, on an object that names itself.
    void NewBridge() {
        // The old object gets a frame to go before the next one takes over the same name and the
        // instance. On the first call there is no bridge yet and only the frame runs.
        if (bridge)
            engine::Destroy(bridge->gameObject());
        Frames(1);
        bridge = &Make("bridge").AddComponent<KorvantaCMS>();
        inbox->animInApp.clear();
    }
    // Answers as the native side sends them, delivered the next frame.
    void Answer(const std::string& message, std::optional<std::string> text) {
        // No text at all (nullopt) is different from an empty one; the user interaction messages
        // are sent without any.
        dressup::NativePlugin::Send(message, std::move(text));
        Frames(1);
    }

    std::shared_ptr<dressup::NativePlugin> plugin = std::make_shared<dressup::NativePlugin>();
    Inbox* inbox = nullptr;
    KorvantaCMS* bridge = nullptr;
};

TEST_F(BridgeTest, TheObjectTakesTheNameAnswersAreAddressedTo) {
    // The object was made with the name "bridge"; adding the component is what renamed it.
    EXPECT_EQ(bridge->gameObject().name(), "KorvantaCMS");
    EXPECT_EQ(KorvantaCMS::Instance().get(), bridge);
}

TEST_F(BridgeTest, RequestsCallTheActivityMethodWithTextArguments) {
    struct Case {
        std::function<void(KorvantaCMS&)> request;
        std::string method;
        std::vector<std::string> args;
        std::string status;
        // Whether the request also writes its status to the log; the others only set it.
        bool logged;
    };
    // Method names are compared exactly, capitals included: isVideoReady but IsInterstitialReady.
    // Numbers are passed on as text, 3 as "3". ShowBanner with a number calls the same method as
    // with a name, but sends no argument and logs nothing.
    const Case cases[] = {
        {[](KorvantaCMS& k) { k.StartCMSAction("Gift"); },
         "startAction",
         {"Gift"},
         "Kliknut je StartCMSAction za Gift",
         true},
        {[](KorvantaCMS& k) { k.ShowBanner("Top"); },
         "showBanner",
         {"Top"},
         "Kliknut je ShowBanner",
         true},
        {[](KorvantaCMS& k) { k.ShowBanner(7); }, "showBanner", {}, "Kliknut je ShowBanner", false},
        {[](KorvantaCMS& k) { k.HideBanner(); }, "hideBanner", {}, "Kliknut je HideBanner", true},
        {[](KorvantaCMS& k) { k.GetCurrentTimeFromServer(); },
         "getCurrentTimeFromServer",
         {},
         "Kliknuto je GetCurrentTimeFromServer",
         true},
        {[](KorvantaCMS& k) { k.IsActionLoaded("Save"); },
         "isActionLoaded",
         {"Save"},
         "Kliknut je isActionLoaded za ID Save",
         true},
        {[](KorvantaCMS& k) { k.GetValueFromServer("opt", "val"); },
         "getValue",
         {"opt", "val"},
         "Kliknut je GetValueFromServer sa optionName-om: : opt valueName-om: val",
         true},
        {[](KorvantaCMS& k) {
             // The call without arguments takes both ids from the bridge, so they have to be set
             // first. The next case passes its own, 12 and 100, and these must win over the 10 and
             // 83 still set here.
             k.SetOptionID(10);
             k.SetFieldID(83);
             k.GetValueFromServer();
         },
         "getValueFromServer",
         {"10", "83"},
         "Kliknut je GetValueFromServer sa optionID-jem: 10 , i fieldID-jem: 83",
         false},
        {[](KorvantaCMS& k) { k.GetValueFromServerWithValues(12, 100); },
         "getValueFromServer",
         {"12", "100"},
         "Kliknut je GetValueFromServer sa optionID-jem: 12 , i fieldID-jem: 100",
         false},
        {[](KorvantaCMS& k) { k.IsVideoReady(3); },
         "isVideoReady",
         {"3"},
         "Kliknut je isVideoReady za ID 3",
         false},
        {[](KorvantaCMS& k) { k.IsInterstitialReady(4); },
         "IsInterstitialReady",
         {"4"},
         "Kliknut je IsInterstitialReady za ID 4",
         false},
        {[](KorvantaCMS& k) { k.ShowKorvantaCMSInterstial(5); },
         "ShowKorvantaCMSInterstitial",
         {"5"},
         "Kliknut je ShowInterstial/VideoAd sa ID-jem: 5",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // The count is needed because the last line alone can mislead: ShowBanner("Top") logs the
        // same text that ShowBanner(7) then only sets as status, so the second would seem logged
        // too.
        const size_t lines = engine.log.lines().size();
        c.request(*bridge);
        // Stops the test here, as back() on an empty list is undefined.
        ASSERT_FALSE(plugin->calls().empty());
        EXPECT_EQ(plugin->calls().back().method, c.method);
        EXPECT_EQ(plugin->calls().back().args, c.args);
        EXPECT_EQ(bridge->status(), c.status);
        EXPECT_EQ(engine.log.lines().size() > lines && engine.log.lines().back() == c.status,
                  c.logged);
    }
}

TEST_F(BridgeTest, ServerValueWithoutBothIdsSendsNothing) {
    bridge->SetOptionID(10);
    EXPECT_THROW(bridge->GetValueFromServer(), engine::MissingReference);
    EXPECT_TRUE(plugin->calls().empty());
    // Still unset, so the exception comes before the status is written as well as before the host
    // is called.
    EXPECT_EQ(bridge->status(), std::nullopt);
}

TEST_F(BridgeTest, AnUnreachableHostIsLoggedAndTheRequestReturns) {
    plugin->setUnreachable(true);
    bridge->StartCMSAction("Back");
    EXPECT_EQ(bridge->status(), "Kliknut je StartCMSAction za Back");
    // Makes sure the index size() - 2 below cannot wrap around. The request's own line comes
    // before the error, so it is logged before the host is tried.
    ASSERT_GE(engine.log.lines().size(), 2u);
    EXPECT_EQ(engine.log.lines().back(), "Error Contacting Android!");
    EXPECT_EQ(engine.log.lines()[engine.log.lines().size() - 2],
              "Kliknut je StartCMSAction za Back");

    // No host at all is the same failure.
    engine.services.host.reset();
    bridge->HideBanner();
    EXPECT_EQ(bridge->status(), "Kliknut je HideBanner");
    EXPECT_EQ(engine.log.lines().back(), "Error Contacting Android!");
}

TEST_F(BridgeTest, AnswersSetTheStatusAndForwardPurchases) {
    struct Step {
        std::string message;
        std::optional<std::string> text;
    };
    struct Case {
        std::vector<Step> answers;
        // Unset when none of the answers touches the status, as with purchases and saved images.
        std::optional<std::string> status;
        std::vector<std::string> forwarded;
    };
    // The status a successful onCMSReady leaves. Cases that send it first do so to have a known
    // text in place: the answer after it must then leave that text as it is.
    const std::string seed = "CMS je inicijalizovan :)";
    // Fields are split at #. ValueFromServer needs three and ignores a fourth, so "10#83" changes
    // nothing. ReturnedValueFromServer picks its text by the ids: 10 with 83 is value 1, 10 with
    // 102 is value 2, 12 with 100 has a text of its own, and 12 with 101 is ignored. CurrentTime
    // must be a real date, day first, with two-digit hours: 29.02.2024 becomes 02/29/2024, while
    // 29.02.2023 does not exist and 7:05:09 lacks a digit. A reward is forwarded only when its
    // text is not empty.
    const Case cases[] = {
        {{{"onCMSReady", "true"}}, seed, {}},
        {{{"onCMSReady", "false"}}, "Doslo je do greske, CMS jos uvek nije inicijalizovan!", {}},
        {{{"onCMSReady", "true"}, {"onCMSReady", "True"}}, seed, {}},
        {{{"BannerAlert", "Ready"}}, "Banner ready!", {}},
        {{{"RewardFinished", ""}}, "Reward finnished ", {}},
        {{{"RewardFinished", "25"}}, "Reward finnished Nagrade : 25", {"25"}},
        {{{"VideoADAlert", "Reward"}}, "Dobio si nagradu od XXX coin-a", {"50"}},
        {{{"VideoADAlert", "Started"}}, "VIDEO AD STARTED", {}},
        {{{"isActionLoadedResult", "Ready#Gift"}}, "Action sa imenom: Gift je dostupan", {}},
        {{{"isActionLoadedResult", "NotReady#Gift"}}, "Action sa imenom: Gift nije dostupan", {}},
        {{{"onCMSReady", "true"}, {"isActionLoadedResult", "Ready"}}, seed, {}},
        {{{"InterstitialStatus", "NotReady#3"}}, "Interstitial sa ID-jem: 3 nije dostupan", {}},
        {{{"ValueFromServer", "10#83#hello#extra"}},
         "Procitana vrednost za option:10 i field:83 sa servera je: hello",
         {}},
        {{{"onCMSReady", "true"}, {"ValueFromServer", "10#83"}}, seed, {}},
        {{{"ReturnedValueFromServer", "5#10#83"}},
         "Procitana vrednost 1 sa servera je: 5 , za optionID: 10 , za fieldID: 83",
         {}},
        {{{"ReturnedValueFromServer", "5#10#102"}},
         "Procitana vrednost 2 sa servera je: 5 , za optionID: 10 , za fieldID: 102",
         {}},
        {{{"ReturnedValueFromServer", "5#12#100"}}, "5 , optionID: 12 , fieldID: 100", {}},
        {{{"onCMSReady", "true"}, {"ReturnedValueFromServer", "5#12#101"}}, seed, {}},
        {{{"CurrentTime", "29.02.2024 07:05:09"}},
         "Trenutno vreme na serveru je: 02/29/2024 07:05:09",
         {}},
        {{{"onCMSReady", "true"}, {"CurrentTime", "2024-02-29 07:05:09"}}, seed, {}},
        {{{"onCMSReady", "true"}, {"CurrentTime", "29.02.2023 07:05:09"}}, seed, {}},
        {{{"onCMSReady", "true"}, {"CurrentTime", "29.02.2024 7:05:09"}}, seed, {}},
        {{{"InAppPurchased", "medium"}, {"InAppPurchased", "300"}},
         std::nullopt,
         {"medium", "300"}},
        {{{"ImageSaved", "OK"}}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        // Reads the last answer, so every case needs at least one.
        SCOPED_TRACE(c.answers.back().message + " " + c.answers.back().text.value_or(""));
        // Starts each case with an unset status and an empty inbox, so nothing carries over from
        // the one before.
        NewBridge();
        for (const Step& s : c.answers)
            Answer(s.message, s.text);
        EXPECT_EQ(bridge->status(), c.status);
        EXPECT_EQ(inbox->animInApp, c.forwarded);
    }
}

TEST_F(BridgeTest, ReadinessFlagsChangeOnlyThroughTheirAnswers) {
    Answer("BannerAlert", "Ready");
    Answer("BannerAlert", "Unavailable");
    // "Unavailable" changes the status text but leaves the flag set, whereas "false" for
    // onCMSReady below does clear its flag.
    EXPECT_TRUE(KorvantaCMS::state().bannerReady);
    EXPECT_EQ(bridge->status(), "Banner unavailable!");
    Answer("onCMSReady", "true");
    EXPECT_TRUE(KorvantaCMS::state().cmsReady);
    Answer("onCMSReady", "false");
    EXPECT_FALSE(KorvantaCMS::state().cmsReady);
}

TEST_F(BridgeTest, PriceAnswersFillThePackTable) {
    using Prices = std::array<std::string, 4>;
    struct Case {
        std::vector<std::string> answers;
        Prices prices;
    };
    // An answer is a pack name and a price joined by #. Small fills the first slot, medium the
    // second and mega the last; slots without a price read "Buy". An unknown pack such as giant
    // still creates the table but fills nothing, and a second price for small replaces the first.
    const Case cases[] = {
        {{"medium#1,99 EUR"}, {"Buy", "1,99 EUR", "Buy", "Buy"}},
        {{"giant#9.99"}, {"Buy", "Buy", "Buy", "Buy"}},
        {{"small#0.99", "mega#19.99", "small#1.09"}, {"1.09", "Buy", "Buy", "19.99"}},
        // A pack without its price still makes the table, then ends.
        {{"large"}, {"Buy", "Buy", "Buy", "Buy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.front());
        // The table is static, so it is removed here to show that the first answer creates it.
        KorvantaCMS::state().cene.reset();
        for (const std::string& a : c.answers)
            Answer("PriceInApp", a);
        ASSERT_TRUE(KorvantaCMS::state().cene);
        EXPECT_EQ(*KorvantaCMS::state().cene, c.prices);
        EXPECT_EQ(bridge->status(), std::nullopt);
    }
    // The table outlives the bridge.
    engine::Destroy(bridge->gameObject());
    // Cleared because the object it points to is being destroyed; NewBridge would otherwise
    // destroy it again.
    bridge = nullptr;
    Frames(1);
    EXPECT_TRUE(KorvantaCMS::state().cene);
}

TEST_F(BridgeTest, ThePluginAnswersARewardedVideoWithACredit) {
    // The reply is tied to both the method and its argument, so "Gift" is recorded but not
    // answered. That is why two calls lead to a single credit of 50.
    plugin->When("startAction", "Reward", {"VideoADAlert", "Reward"});
    bridge->StartCMSAction("Gift");
    bridge->StartCMSAction("Reward");
    EXPECT_TRUE(inbox->animInApp.empty());  // answers arrive a frame later
    Frames(1);
    EXPECT_EQ(inbox->animInApp, std::vector<std::string>{"50"});
    EXPECT_EQ(plugin->calls().size(), 2u);
}

TEST_F(BridgeTest, InputMessagesBlockAndUnblockTheGate) {
    Answer("TurnOffUserInteraction", std::nullopt);
    EXPECT_TRUE(game::Input::state().overRideNeeded);
    EXPECT_TRUE(Logged("TurnOffUserInteraction"));
    Answer("TurnOnUserInteraction", std::nullopt);
    EXPECT_FALSE(game::Input::state().overRideNeeded);
}

TEST_F(BridgeTest, BindingsOnlyNoteTheirTextsOffThePhone) {
    bool called = false;
    static bool* hit = nullptr;
    // The lambda captures nothing and reaches the flag through a static pointer. The pointer is
    // set again on every run, since its initializer runs once and the flag is a local.
    hit = &called;
    game::bindings::Exported()["_sendMessageOther"] = [](const char*) { *hit = true; };
    engine.services.platform = engine::RuntimePlatform::Android;
    bridge->ShowAlert("hello");
    game::KorvantaInAppBinding::sendMessage("small");
    // Even with the entry point exported, Android must not call it; the text is only noted in
    // sent(), with the command and its argument joined by ###.
    EXPECT_FALSE(called);
    ASSERT_EQ(game::bindings::sent().size(), 2u);
    EXPECT_EQ(game::bindings::sent()[0].entry, "_sendMessageOther");
    EXPECT_EQ(game::bindings::sent()[0].text, "ShowAlert###hello");
    EXPECT_EQ(game::bindings::sent()[1].entry, "_sendMessageInApp");
}

TEST_F(BridgeTest, OnThePhoneBindingsCallTheirEntryPointOnceFound) {
    static std::vector<std::string> received;
    // Being static, the list would otherwise keep the texts of an earlier run in the same process.
    received.clear();
    engine.services.platform = engine::RuntimePlatform::IPhonePlayer;
    // Not exported yet: the call fails naming the entry and nothing is remembered.
    try {
        // Needs _sendMessageOther to be absent at this point. The failure on the next line is
        // reached only if no exception was thrown.
        bridge->ShowAlert("");
        ADD_FAILURE() << "expected a missing entry point";
    } catch (const engine::MissingReference& e) {
        EXPECT_NE(std::string(e.what()).find("_sendMessageOther"), std::string::npos);
    }
    game::bindings::Exported()["_sendMessageOther"] = [](const char* s) { received.push_back(s); };
    bridge->ShowAlert("");
    bridge->ShowAlert("Low on coins");
    // The failed first call is not delivered later, so just the two calls after the export arrive.
    // An empty alert is still sent, as the bare "ShowAlert###".
    EXPECT_EQ(received, (std::vector<std::string>{"ShowAlert###", "ShowAlert###Low on coins"}));
}

}  // namespace
