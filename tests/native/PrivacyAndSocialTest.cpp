/*
 * Checks the privacy panel's loader and the Facebook manager on a bare engine, without the
 * wardrobe scene. The tests call the components' methods directly and read the result where it
 * ends up: in the loader's fields, the list of opened addresses, the stored keys or the inbox on
 * the main camera. The manager reports by messages to that camera, so the inbox is made in SetUp
 * before any manager.
 */
#include "engine/platform/standin/Recorders.h"
#include "game/native/FacebookManager.h"
#include "game/native/PrivacyPolicyLoader.h"
#include "tests/native/NativeFixture.h"
#include "tests/support/EngineFixture.h"

using native_test::Inbox;

namespace {

class PrivacyAndSocialTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        native_test::ResetNativeState();
        inbox = &Make("Main Camera").AddComponent<Inbox>();
    }
    void TearDown() override { native_test::ResetNativeState(); }
    // Every call makes a new panel object, so a case never sees texts read by the one before it.
    game::PrivacyPolicyLoader& Loader() {
        return Make("panel").AddComponent<game::PrivacyPolicyLoader>();
    }
    // The cast is unchecked and holds only as long as the fixture's shell service is a
    // RecordingShell.
    engine::RecordingShell& shell() {
        return static_cast<engine::RecordingShell&>(*engine.services.shell);
    }
    Inbox* inbox = nullptr;
};

// Wraps the strings in a single root element, which a well-formed XML document needs.
std::string Doc(const std::string& body) {
    return "<resources>" + body + "</resources>";
}

TEST_F(PrivacyAndSocialTest, PolicyTextsComeFromTheNamedStrings) {
    struct Case {
        const char* name;
        std::string xml;
        std::string text, link, email;
    };
    // Account name and body go into one text in document order with nothing put between them,
    // hence "Acc. Body" but "BodyAcc.". Real tags are dropped and their content kept, while
    // escaped ones come out as literal tags. A link counts only inside an anchor, and a later one
    // replaces an earlier one. Strings without a known name and elements other than string are
    // passed over.
    const Case cases[] = {
        {"account first",
         Doc("<string name='name_of_account'>Acc. </string>"
             "<string name='privacy_policy_body_text'>Body</string>"),
         "Acc. Body", "", ""},
        {"body first",
         Doc("<string name='privacy_policy_body_text'>Body</string>"
             "<string name='name_of_account'>Acc.</string>"),
         "BodyAcc.", "", ""},
        {"nested and escaped rich text",
         Doc("<string name='privacy_policy_body_text'>a<i>b</i>&lt;b&gt;c&lt;/b&gt;</string>"),
         "ab<b>c</b>", "", ""},
        {"later link wins",
         Doc("<string name='privacy_policy_link_text'><a>https://one</a></string>"
             "<string name='privacy_policy_link_text'><a>https://two</a></string>"),
         "", "https://two", ""},
        {"ignored names and elements",
         Doc("<string name='other'>x</string><string>y</string><entry name='email'>z</entry>"
             "<string name='privacy_policy_link_text'>no anchor</string>"
             "<string name='email'>a@b.c</string>"),
         "", "", "a@b.c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::PrivacyPolicyLoader& loader = Loader();
        ASSERT_TRUE(loader.ReadPolicy(c.xml));
        EXPECT_EQ(loader.textPrivacyPolicy, c.text);
        EXPECT_EQ(loader.linkPrivacyPolicy, c.link);
        EXPECT_EQ(loader.emailPrivacyPolicy, c.email);
    }
}

// A reader that called itself once for each nested element could exhaust the stack at 300,000
// levels, so the depth itself is what is tested.
TEST_F(PrivacyAndSocialTest, TextNestedAsDeepAsYouLikeIsCollected) {
    constexpr int kDepth = 300'000;
    std::string deep;
    // An "x" stands at levels 0, 1000, 2000 and so on up to 299,000, which makes 300 of them. They
    // show that text is collected on the way down and not only at the bottom.
    for (int i = 0; i < kDepth; ++i)
        deep += "<i>" + std::string(i % 1000 == 0 ? "x" : "");
    deep += "end";
    for (int i = 0; i < kDepth; ++i)
        deep += "</i>";
    game::PrivacyPolicyLoader& loader = Loader();
    ASSERT_TRUE(loader.ReadPolicy(Doc("<string name='privacy_policy_body_text'>a" + deep +
                                      "b</string><string name='email'>a@b.c</string>")));
    // The closing "b" and the email show that reading goes on at the right level after all the end
    // tags.
    EXPECT_EQ(loader.textPrivacyPolicy, "a" + std::string(kDepth / 1000, 'x') + "endb");
    EXPECT_EQ(loader.emailPrivacyPolicy, "a@b.c");
}

TEST_F(PrivacyAndSocialTest, MalformedPolicyLeavesThePanelEmpty) {
    // The first text breaks off inside the email element, after part of the address. That part
    // must not be kept: a failed read leaves the field empty.
    for (const char* xml : {"<resources><string name='email'>a@b", "", "just text"}) {
        SCOPED_TRACE(xml);
        game::PrivacyPolicyLoader& loader = Loader();
        EXPECT_FALSE(loader.ReadPolicy(xml));
        EXPECT_EQ(loader.emailPrivacyPolicy, "");
    }
}

TEST_F(PrivacyAndSocialTest, LinksOpenOnlyAsWebOrMail) {
    game::PrivacyPolicyLoader& loader = Loader();
    loader.GoToEmail();  // no address: "mailto:" alone
    // A file address is logged and not handed to the shell, so the list below holds just the mail
    // entry.
    loader.linkPrivacyPolicy = "file:///etc/passwd";
    loader.GoToSitePrivacyPolicy();
    EXPECT_EQ(shell().urls(), std::vector<std::string>{"mailto:"});
    EXPECT_TRUE(Logged("not a web or mail link"));
}

TEST_F(PrivacyAndSocialTest, EachPageGrantsItsLikeOnce) {
    auto& manager = Make("FacebookManager").AddComponent<game::FacebookManager>();
    auto& store = *engine.services.store;
    // CheckLikes also removes this key, as the check further down shows.
    store.SetString("otisaoDaLajkuje", "1");
    manager.CheckLikes();  // no page named yet: the key "Like"
    manager.CheckLikes();
    EXPECT_EQ(inbox->liked, 1);
    EXPECT_EQ(store.GetInt("Like"), 1);
    EXPECT_FALSE(store.HasKey("otisaoDaLajkuje"));
    EXPECT_TRUE(Logged("Vec lajkovao, ne moze 100 puta"));

    // The flag's key is built from the page name, so "LikeVavoru" is separate from "Like". The new
    // page grants once more, and its second check grants nothing: the count goes from 1 to 2.
    game::FacebookManager::state().stranica = "Vavoru";
    manager.CheckLikes();
    manager.CheckLikes();
    EXPECT_EQ(inbox->liked, 2);
    EXPECT_EQ(store.GetInt("LikeVavoru"), 1);
}

TEST_F(PrivacyAndSocialTest, PictureDownloadReportsItsFailure) {
    auto& web = static_cast<engine::FakeWeb&>(*engine.services.web);
    web.Set("file:///tmp/shot.png", {.body = "", .error = "not found"});
    web.Set("https://host/pic.png", {.body = "", .error = "refused"});
    auto& manager = Make("FacebookManager").AddComponent<game::FacebookManager>();
    manager.StartCoroutine(manager.SetImageForUpload("/tmp/shot.png"));
    manager.StartCoroutine(manager.SetImageForUpload("https://host/pic.png"));
    // Both downloads run side by side as coroutines and need frames to finish. Each then posts its
    // error text to the camera.
    Frames(3);
    EXPECT_EQ(web.requested(),
              (std::vector<std::string>{"file:///tmp/shot.png", "https://host/pic.png"}));
    EXPECT_EQ(inbox->posted, (std::vector<std::string>{"not found", "refused"}));
}

}  // namespace
