// Sharing a photo, posting it and the page-like reward, played through the real wardrobe.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/resources/ImageCodec.h"
#include "tests/support/GameRun.h"

namespace {

namespace fs = std::filesystem;
using engine::test::TempDir;

constexpr const char* kPostDialog = "PostHolder(Clone)";

class ShareAndLikeTest : public testing_support::GameRun {
  protected:
    void SetUp() override { Begin(); }
    // From dressing to a photo taken.
    void TakePhoto() {
        Tap("Button__Next", 30);
        Tap("Button_Camera_On");
    }
    // Back from the photo to the background stage, and the next photo.
    void TakeAnother() {
        driver->keyBack();
        driver->frames(20);
        Tap("Button_Camera_On");
    }
    int Stored(const std::string& key) { return driver->engine().services.store->GetInt(key); }
    bool PostDialogOpen() { return bool(driver->engine().Find(kPostDialog)); }
    std::string SharedCopy() const {
        return cache / ("cache/Screenshot" + std::to_string(number) + ".png");
    }
    static bool IsPng(const std::string& file) { return bool(engine::DecodeImageFile(file)); }

    int number = 0;
};

TEST_F(ShareAndLikeTest, EveryShareOpensThePostDialogOverWhatTheCacheHeld) {
    TakePhoto();
    Tap("Button_Share");
    ASSERT_TRUE(PostDialogOpen());
    number = s().photos.countScreenshot;
    EXPECT_TRUE(IsPng(SharedCopy()));
    Tap("PostButton");

    struct Case {
        const char* what;
        void (*plant)(const std::string& copy, const TempDir& outside);
    };
    const Case cases[] = {
        {"a second share of the same number", [](const std::string&, const TempDir&) {}},
        {"a copy left from before",
         [](const std::string& copy, const TempDir&) { TempDir::Write(copy, "stale"); }},
        {"a link planted at the name",
         [](const std::string& copy, const TempDir& outside) {
             TempDir::Write(outside / "victim", "not ours");
             fs::remove(copy);
             fs::create_symlink(outside / "victim", copy);
         }},
    };
    TempDir outside;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant(SharedCopy(), outside);
        TakeAnother();
        Tap("Button_Share");
        EXPECT_TRUE(PostDialogOpen());
        EXPECT_EQ(s().photos.countScreenshot, number);
        EXPECT_FALSE(fs::is_symlink(SharedCopy()));
        EXPECT_TRUE(IsPng(SharedCopy()));
        Tap("PostButton");
    }
    // The link's target was never written through.
    EXPECT_EQ(TempDir::Read(outside / "victim"), "not ours");

    // A later visit numbers from the start again and replaces the copy too.
    Restart();
    TakePhoto();
    Tap("Button_Share");
    EXPECT_TRUE(PostDialogOpen());
    EXPECT_EQ(s().photos.countScreenshot, number);
    // The download takes the same number in the saved-photos folder.
    Tap("Button_Download");
    EXPECT_TRUE(IsPng(data / ("data/Screenshot" + std::to_string(number) + ".png")));
    EXPECT_FALSE(Errors());
}

TEST_F(ShareAndLikeTest, AFolderAtTheCopysNameMovesTheCopyToTheNextFreeNumber) {
    TakePhoto();
    Tap("Button_Share");
    number = s().photos.countScreenshot;
    Tap("PostButton");
    const std::string taken = SharedCopy();
    fs::remove(taken);
    fs::create_directories(taken + "/inside");

    TakeAnother();
    Tap("Button_Share");
    ASSERT_TRUE(PostDialogOpen());
    EXPECT_EQ(s().photos.countScreenshot, number + 1);
    ++number;
    EXPECT_TRUE(IsPng(SharedCopy()));
    EXPECT_TRUE(fs::is_directory(taken + "/inside"));
    EXPECT_EQ(
        testing_support::CountLogged(
            driver->engine().log, "the share copy cannot be " + taken + ": a folder has that name"),
        1);
    // The download keeps the copy's number.
    Tap("Button_Download");
    EXPECT_TRUE(IsPng(data / ("data/Screenshot" + std::to_string(number) + ".png")));
    EXPECT_FALSE(Errors());
}

TEST_F(ShareAndLikeTest, ThePostButtonClosesTheDialogAndAsksTheManagerToPost) {
    TakePhoto();
    Tap("Button_Share");
    ASSERT_TRUE(PostDialogOpen());
    Tap("PostButton");
    EXPECT_FALSE(PostDialogOpen());
    EXPECT_TRUE(s().stages.button_Store_3->gameObject().activeSelf());
    // The manager takes the post (its posting is empty): no message goes unanswered.
    EXPECT_FALSE(Errors());
}

TEST_F(ShareAndLikeTest, TheEditButtonClosesTheOpenKeyboardWithItsDialog) {
    TakePhoto();
    Tap("Button_Share");
    Tap("PostTextBg");
    driver->keyboard("my outfit");
    driver->frames(1);
    const auto session = driver->engine().services.keyboard->current();
    ASSERT_TRUE(session && session->active);
    // The edit button stays tappable while the keyboard is open.
    Tap("EditTextButton");
    EXPECT_FALSE(PostDialogOpen());
    EXPECT_FALSE(session->active);
    EXPECT_FALSE(s().photos.keyBoard);
    EXPECT_EQ(s().photos.keyboardText, "my outfit");
    // The game answers the Back key at once, and a new share opens a dialog that takes taps.
    driver->keyBack();
    driver->frames(20);
    EXPECT_EQ(s().stages.skinIsSelected, 3);
    Tap("Button_Camera_On");
    Tap("Button_Share");
    Tap("PostTextBg");
    EXPECT_TRUE(s().photos.keyBoard);
    EXPECT_FALSE(Errors());
}

TEST_F(ShareAndLikeTest, EachLikeMessagePaysAndTheManagerSendsItOncePerPage) {
    // The coin shop's like offer names the page.
    Tap("MoneyPlace", 60);
    Tap("BuyPaket_FacebookLike");
    const auto checkLikes = [&] {
        driver->message("FacebookManager", "CheckLikes");
        driver->seconds(1.5f);
    };
    checkLikes();
    EXPECT_EQ(s().wallet.money, 1000);
    EXPECT_EQ(Stored("LikeVavoru"), 1);
    checkLikes();
    EXPECT_EQ(s().wallet.money, 1000);

    // A new start names no page, so its like key is another one: that like pays too.
    Restart();
    EXPECT_EQ(s().wallet.money, 1000);
    checkLikes();
    EXPECT_EQ(s().wallet.money, 1500);
    EXPECT_EQ(Stored("Like"), 1);
    // A "Liked" from elsewhere pays as well; the offer stays retired.
    driver->message("Main Camera", "Liked");
    driver->seconds(1.5f);
    EXPECT_EQ(s().wallet.money, 2000);
    EXPECT_EQ(Stored("Liked"), 1);
    EXPECT_FALSE(Errors());
}

}  // namespace
