/*
 * Sends the game advert descriptions as messages and follows them through a fake web, the panel
 * and a recording shell. A description sets the link and asks for the picture; once that has come,
 * the panel slides in with it, and a tap opens the link. The fake answers are set while the engine
 * is launched, before the message that needs them. Other tests cover the calls to the host,
 * failing or refused pictures and a press released off the advert.
 */
#include <stdexcept>

#include "engine/components/Animator.h"
#include "engine/components/Renderer.h"
#include "engine/resources/ImageCodec.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/economy/PhotoRun.h"

namespace economy_test {
namespace {

using engine::FakeWeb;

constexpr const char* kPicture = "https://ads.example.com/house.png";
constexpr const char* kStore = "https://store.example.com/app";

// Joins four fields with the separator: link, title, an empty third field and the picture. The
// case with three fields further down is one short of this.
std::string Description(const std::string& link, const std::string& picture) {
    return link + "#!tuvokasmer!#title#!tuvokasmer!##!tuvokasmer!#" + picture;
}

// The odd size of 3 x 2 lets a test recognise this very picture by its width.
std::string PictureBytes() {
    auto png = engine::EncodePng(engine::Texture(3, 2));
    return {png.begin(), png.end()};
}

class AdvertTest : public PhotoRun {
  protected:
    // The cast is unchecked and holds only while the web service is a FakeWeb.
    FakeWeb& web() { return static_cast<FakeWeb&>(*engine.services.web); }
    GameObject& panel() { return c().adverts.zantoAd->transform().GetChild(0).gameObject(); }
    bool storeShown() { return c().stages.button_Store_3->gameObject().activeSelf(); }
};

// Stands for a host that cannot be reached: a static call throws instead of being recorded.
class FailingHost : public engine::RecordingHost {
  public:
    void CallStatic(const std::string&, const std::vector<std::string>&) override {
        throw std::runtime_error("no activity");
    }
};

TEST_F(AdvertTest, ActionsGoToTheHostAndAnUnreachableHostOnlyLogs) {
    Start();
    c().adverts.PlayVideoV4VC();
    game::Adverts::ShowAdCMS("Back");
    const auto& calls = engine.services.host->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "startAction");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"Reward"});
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"Back"});

    // The recorded calls are checked before this swap, because the list belongs to the host being
    // replaced.
    engine.services.host = std::make_shared<FailingHost>();
    game::Adverts::ShowAdCMS("Gift");
    EXPECT_TRUE(Logged("Error Contacting Android!"));
}

TEST_F(AdvertTest, AHouseAdvertSlidesInOneFrameAfterItsPicture) {
    Start([](engine::Engine& e) {
        static_cast<FakeWeb&>(*e.services.web).Set(kPicture, {PictureBytes(), "", 2});
    });
    Send("ShowAd", Description(kStore, kPicture));
    Frames(1);
    // One frame after the message the link is already taken, but the store button gives way only
    // when the panel appears.
    EXPECT_TRUE(storeShown());
    EXPECT_EQ(c().adverts.iTunesLink, kStore);
    EXPECT_FALSE(c().adverts.zantoAd->activeSelf());
    // Stops on the very frame that logs the picture as ready, at most five on, so that the next
    // single frame can be shown to be the one that opens the panel.
    for (int i = 0; i < 5 && !Logged("ready Zanto Ads"); ++i)
        Frames(1);
    ASSERT_TRUE(Logged("ready Zanto Ads"));
    EXPECT_FALSE(c().adverts.zantoAd->activeSelf());
    Frames(1);
    EXPECT_TRUE(c().adverts.zantoAd->activeSelf());
    EXPECT_FALSE(storeShown());
    EXPECT_EQ(panel().GetComponent<engine::Animator>()->currentState(), "DailyIn");
    EXPECT_EQ(panel().GetComponent<engine::Renderer>()->material()->mainTexture()->width, 3);
    const Vector3 cam = c().stages.thisCamera->transform().position();
    // The panel is placed by the camera, 0.3 above its centre, with a fixed depth of -5.
    EXPECT_EQ(c().adverts.zantoAd->transform().position(), Vector3(cam.x, cam.y + 0.3f, -5));
    EXPECT_TRUE(panel().transform().GetChild(1).gameObject().activeSelf());

    Tap("ZantoAdBox");
    Frames(1);
    EXPECT_EQ(shell().urls(), std::vector<std::string>{kStore});
    EXPECT_EQ(panel().GetComponent<engine::Animator>()->currentState(), "DailyOut");
}

TEST_F(AdvertTest, AnUpperCaseSchemeStillNamesAWebPictureAndAStorePage) {
    const std::string picture = "HTTPS://ads.example.com/house.png";
    const std::string store = "HTTPS://store.example.com/app";
    Start([&](engine::Engine& e) {
        static_cast<FakeWeb&>(*e.services.web).Set(picture, {PictureBytes(), "", 0});
    });
    Send("ShowAd", Description(store, picture));
    Frames(4);
    ASSERT_TRUE(c().adverts.zantoAd->activeSelf());
    Tap("ZantoAdBox");
    Frames(1);
    // The address is opened exactly as it was sent; the scheme is compared without regard to case
    // but not rewritten.
    EXPECT_EQ(shell().urls(), std::vector<std::string>{store});
}

TEST_F(AdvertTest, AnAdvertThatCannotBeShownLeavesThePanelAlone) {
    struct Case {
        const char* what;
        std::string description;
        // requested tells whether the web was asked for a picture at all, storeStays whether the
        // store button is still showing at the end.
        bool requested, storeStays;
        std::string link;
    };
    // With too few fields nothing is taken over: no link, no request, and the store button stays.
    // In the other two rows the link is taken and the button goes, but only the web address leads
    // to a request.
    const Case cases[] = {
        {"picture fails", Description(kStore, kPicture), true, false, kStore},
        {"three fields", "a#!tuvokasmer!#b#!tuvokasmer!#c", false, true, ""},
        // Text from outside never names a local file to read.
        {"local file", Description(kStore, "file:///etc/passwd"), false, false, kStore},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        // An engine for each case keeps the link and requests of one from passing for those of the
        // next.
        engine::Engine fresh;
        Launch(fresh, [](engine::Engine& e) {
            static_cast<FakeWeb&>(*e.services.web).Set(kPicture, {"", "404 Not Found"});
        });
        fresh.QueueMessage("Main Camera", "ShowAd", cs.description);
        for (int i = 0; i < 5; ++i)
            fresh.Step(kFrame);
        auto& s = *engine::Find("Main Camera")->GetComponent<game::Scrolling>();
        auto& web = static_cast<FakeWeb&>(*fresh.services.web);
        EXPECT_EQ(!web.requested().empty(), cs.requested);
        EXPECT_FALSE(s.adverts.zantoAd->activeSelf());
        EXPECT_EQ(s.stages.button_Store_3->gameObject().activeSelf(), cs.storeStays);
        EXPECT_EQ(s.adverts.iTunesLink, cs.link);
    }
}

TEST_F(AdvertTest, RemoveAdsOwnedHidesThePanelsButtonAndAPressReleasedElsewhereDoesNothing) {
    Start([](engine::Engine& e) {
        static_cast<FakeWeb&>(*e.services.web).Set(kPicture, {PictureBytes(), "", 0});
    });
    // Set before the advert arrives, since the panel's button is checked as soon as the panel has
    // opened.
    c().wallet.skloniRemoveads = true;
    Send("ShowAd", Description(kStore, kPicture));
    Frames(4);
    ASSERT_TRUE(c().adverts.zantoAd->activeSelf());
    EXPECT_FALSE(panel().transform().GetChild(1).gameObject().activeSelf());
    // Once it has slid in.
    Frames(15);

    PressAt(PointOn("ZantoAdBox"));
    // Below the picture, on the backdrop.
    ASSERT_EQ(c().controller.RaycastFunction({540, 30, 0}), "ZantoAdScreen");
    // The press began on the advert's box and ends on another object, so it counts as no tap: no
    // page opens and the panel does not slide out.
    ReleaseAt({540, 30, 0});
    Frames(1);
    EXPECT_TRUE(shell().urls().empty());
    EXPECT_EQ(panel().GetComponent<engine::Animator>()->currentState(), "DailyIn");
}

}  // namespace
}  // namespace economy_test
