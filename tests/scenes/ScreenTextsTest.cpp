/*
 * Checks that the game's texts stay readable and inside the pictures behind them, on several phone
 * shapes or on one. Each test starts a scene with chosen stored values or server answers, brings a
 * text up by taps or direct calls, and then judges it by Legible, by projected rectangles or by
 * the pixels actually drawn. Starting again inside a test gives the next case its own stored
 * state. Frames are run between an action and its check so that panels and texts reach the state
 * to be measured.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/components/TextMesh.h"
#include "game/loading/Loading.h"
#include "game/scenes/LoadingScene.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/scenes/DrawnWardrobe.h"

using namespace scene_test;

namespace {

// Phone screens from 9:18 to 10:16.
constexpr Phone kPhones[] = {kPhone, {1080, 1920}, {600, 960}, {540, 1080}};

class ScreenTextsTest : public DrawnWardrobe {
  protected:
    // In the post dialog, child 0 of postText is the field and child 3 the text typed into it; the
    // tests below rely on that order.
    GameObject& Child(engine::Ref<GameObject> parent, int index) {
        return parent->transform().GetChild(index).gameObject();
    }
};

}  // namespace

TEST_F(ScreenTextsTest, TheLoadingTipsFitThePicture) {
    for (const Phone phone : kPhones) {
        // Packs the size into one number for the failure message: 540 by 1080 reads 5401080, and
        // 600 by 960 reads 6000960.
        SCOPED_TRACE(phone.width * 10000 + phone.height);
        StartDrawn(phone.width, phone.height, {}, game::kLoadingBuildIndex);
        auto& loading = *engine::Find("Main Camera")->GetComponent<game::Loading>();
        GameObject& tip = *loading.messages;
        const Camera& cam = *Camera::main();
        // Each tip is written into the same text object in turn, so the check covers the whole
        // list and not just the tip the scene happens to show.
        for (const std::string& shown : loading.tekstovi) {
            SCOPED_TRACE(shown);
            tip.GetComponent<engine::TextMesh>()->text = shown;
            EXPECT_TRUE(Legible(tip, *loading.background, cam));
            // Fitting the background is not enough: the tip must also keep clear of the other
            // object drawn on the same picture.
            EXPECT_FALSE(Projected(tip, cam).Overlaps(Projected(*loading.obj, cam)))
                << Projected(tip, cam) << " " << Projected(*loading.obj, cam);
        }
    }
}

TEST_F(ScreenTextsTest, DialogTextsSitInsideTheirBoxes) {
    for (const Phone phone : kPhones) {
        SCOPED_TRACE(phone.width * 10000 + phone.height);
        StartDrawn(phone.width, phone.height);
        // The Back key at the dressing stage asks before leaving.
        c().stages.goBack(1);
        Frames(1);
        EXPECT_TRUE(Legible("QuitGameScreenText", "QuitPanel"));
        // Leaves the quit dialog again, so that the taps that follow are made in the wardrobe.
        Tap("Button_Noquit");

        // The post dialog of the photo stage: two short words stay on one line, a long text
        // wraps inside the field.
        Tap("Button__Next");
        Frames(20);
        // The rate dialog waits in the photo stage.
        c().stages.rateHolder->SetActive(true);
        EXPECT_TRUE(Legible("RateHolderText", "RatePanel"));
        // Hidden again before the post dialog is opened, since the test switched it on by hand.
        c().stages.rateHolder->SetActive(false);
        c().photos.showPostDialog();
        const std::string wraps =
            "a post about the outfit of today with far more words than one "
            "line holds so that it wraps over several lines";
        // Short or long, a post stays in the field; a long one is drawn smaller, in more words
        // a line.
        struct Post {
            std::string typed;
            long lines;
        };
        // The long text takes 5 lines. Three copies would need about 15 at that size, but 10 are
        // expected, because the smaller letters let more words onto each line.
        for (const Post& post :
             {Post{"ab cd", 1}, Post{wraps, 5}, Post{wraps + " " + wraps + " " + wraps, 10}}) {
            c().photos.keyboardText = post.typed;
            c().controller.PostaviText();
            const std::string& shown =
                Child(c().photos.postText, 3).GetComponent<engine::TextMesh>()->text;
            // Wrapping puts line breaks into the shown text itself, so the lines are the breaks
            // plus one: 5 lines hold four breaks. The typed text has none of its own.
            EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n') + 1, post.lines) << shown;
            EXPECT_TRUE(
                Legible(Child(c().photos.postText, 3), Child(c().photos.postText, 0), ui()));
        }
        Tap("EditTextButton");

        // The coin shop, its prices as long as a store gives them.
        Tap("MoneyPlace");
        Frames(20);
        c().controller.CoinsPrices("smallCena#US$ 19.99#");
        for (int pack = 1; pack <= 4; ++pack) {
            const std::string name = "BuyPaket" + std::to_string(pack);
            EXPECT_TRUE(Legible(name + "Price", name));
        }
    }
}

TEST_F(ScreenTextsTest, TheNoticeAndTheRewardCardsHoldTheirTexts) {
    for (const Phone phone : kPhones) {
        SCOPED_TRACE(phone.width * 10000 + phone.height);
        // Offline: the notice.
        StartDrawn(phone.width, phone.height, [](engine::Engine& e) {
            engine::FakeWeb::Reply down;
            down.error = "Cannot resolve destination host";
            // The cast is unchecked and relies on the test engine's web service being a FakeWeb.
            // The error reply to the probe is what makes the scene count as offline.
            static_cast<engine::FakeWeb&>(*e.services.web).Set(kProbe, down);
        });
        ASSERT_TRUE(c().stages.noInternetConnection->activeSelf());
        EXPECT_TRUE(Legible("NoInternetText", "NoInternetPanel"));

        // The fifth day of a streak shows every card, each amount on its own card.
        StartDrawn(phone.width, phone.height, [](engine::Engine& e) {
            // The record holds streak day 4, reached on server day 17. The server now answers 18,
            // the day after, so the streak goes on to day 5; a gap would start it again at day 1.
            e.services.store->SetString("daily", "4##17");
            Answer(e, kServer, "18");
        });
        Frames(30);
        std::vector<PixelRect> amounts;
        for (int day = 1; day <= 5; ++day) {
            const std::string card = "Day" + std::to_string(day);
            EXPECT_TRUE(Legible(card + "Coins", card)) << card;
            amounts.push_back(Projected(Active(card + "Coins"), ui()));
            // Compares each pair of amounts once. For day 3 the list holds three rectangles, and
            // the newest is held against indexes 0 and 1; day 1 has nothing to compare with.
            for (int before = 0; before + 1 < day; ++before)
                EXPECT_FALSE(amounts.back().Overlaps(amounts[before])) << card;
        }
    }
}

TEST_F(ScreenTextsTest, TheBalanceReadsOnItsPlateOverAnyBackground) {
    // Ten digits are drawn smaller to stay on the plate.
    StartDrawn(kPhone.width, kPhone.height,
               [](engine::Engine& e) { e.services.store->SetFloat("money", 9.9e9f); });
    // Only the length is checked, since floats of this size lie 1024 apart and the last digits
    // cannot be exact. The 99999 below fits a float exactly, so there the text itself is compared.
    EXPECT_EQ(Active("CoinsText").GetComponent<engine::TextMesh>()->text.size(), 10u);
    EXPECT_TRUE(Legible("CoinsText", "CoinsPlate"));
    StartDrawn(kPhone.width, kPhone.height,
               [](engine::Engine& e) { e.services.store->SetFloat("money", 99999); });
    EXPECT_EQ(Active("CoinsText").GetComponent<engine::TextMesh>()->text, "99999");
    EXPECT_TRUE(Legible("CoinsText", "CoinsPlate"));
    Tap("Button__Next");
    Frames(20);
    // The balance stays on screen in the pose stage, so it is checked again over several
    // background pictures.
    for (const char* picture : {"Bg01", "Bg2-1", "Bg06"}) {
        SCOPED_TRACE(picture);
        Tap(picture);
        Frames(5);
        EXPECT_TRUE(Legible("CoinsText", "CoinsPlate"));
    }
}

TEST_F(ScreenTextsTest, ALongPostFillsTheFieldAtTheLargestSizeThatFits) {
    StartDrawn();
    Tap("Button__Next");
    Frames(20);
    c().photos.showPostDialog();
    Frames(1);
    GameObject& field = Child(c().photos.postText, 0);
    GameObject& text = Child(c().photos.postText, 3);
    // Joins n words by single spaces, starting the list again after the eighth: 3 gives "a summer
    // dress", and 9 ends with "a" again. The same n gives the same text on each run.
    auto words = [](int n) {
        const char* some[] = {"a", "summer", "dress", "with", "pink", "shoes", "and", "glasses"};
        std::string s;
        for (int i = 0; i < n; ++i)
            s += std::string(i ? " " : "") + some[i % 8];
        return s;
    };
    struct Post {
        std::string typed;
        int lineHeight;  // screen pixels, at least
    };
    // The longest post may be drawn smaller than the others. At 11 pixels a line, ten lines need a
    // text at least 110 pixels high.
    const Post posts[] = {{words(30), 13}, {words(60), 13}, {words(89), 11}};
    // The field's hint and pencil in its lower right corner stay clear: their top lies 18 of
    // the field picture's 110 rows up.
    auto& keyboard = static_cast<engine::ScriptedKeyboard&>(*engine.services.keyboard);
    for (const Post& post : posts) {
        SCOPED_TRACE(post.typed.size());
        // Each round starts from an empty text, so that the post of the round before is not
        // carried into this one.
        c().photos.keyboardText.clear();
        c().photos.OpenPostKeyboard();
        keyboard.Type(post.typed);
        // While typing and once written back.
        for (int pass = 0; pass < 2; ++pass) {
            Frames(2);
            const engine::Visibility seen = Look();
            ASSERT_TRUE(seen.Of(text) && seen.Of(field));
            const engine::ObjectPixels& t = *seen.Of(text);
            const engine::ObjectPixels& f = *seen.Of(field);
            // Screen y grows upwards, so the strip is taken off the field's lower edge: a field
            // 220 pixels high loses 36. The multiplication comes first because 18 / 110 in whole
            // numbers is 0.
            const int hint = (f.y1 - f.y0) * 18 / 110;
            const PixelRect tr{t.x0, t.y0, t.x1, t.y1}, fr{f.x0, f.y0 + hint, f.x1, f.y1};
            EXPECT_TRUE(fr.Contains(tr)) << tr << " in " << fr;
            const std::string& shown = text.GetComponent<engine::TextMesh>()->text;
            const int lines = 1 + static_cast<int>(std::count(shown.begin(), shown.end(), '\n'));
            EXPECT_GE(lines, 4);
            // Together with the line count and line height, this keeps a text from passing by
            // being small: in a field 400 pixels wide the text must span at least 300.
            EXPECT_GE(tr.width(), 0.75 * fr.width());
            EXPECT_GE(tr.height() / lines, post.lineHeight) << lines << " lines";
            // Ends the typing, so the second pass measures the text as written back and the first
            // the text still being typed.
            keyboard.Submit();
        }
    }
    // A word wider than the field stays on its line, cut off at the field's edges.
    c().photos.keyboardText = std::string(120, 'w');
    c().controller.PostaviText();
    const engine::Visibility seen = Look();
    const engine::ObjectPixels& t = *seen.Of(text);
    const engine::ObjectPixels& f = *seen.Of(field);
    EXPECT_TRUE((PixelRect{f.x0, f.y0, f.x1, f.y1}.Contains({t.x0, t.y0, t.x1, t.y1})));
    // The rectangle alone does not show that anything is left to see after the cut, so some pixel
    // of the word must be visible.
    EXPECT_GT(t.visible, 0u);
}

TEST_F(ScreenTextsTest, ThePostTextDimsWhileTheKeyboardIsOpen) {
    StartDrawn();
    Tap("Button__Next");
    Frames(20);
    c().photos.showPostDialog();
    c().photos.keyboardText = "my outfit";
    c().controller.PostaviText();
    Frames(1);
    // How far the glyphs' brightness lies from the field's.
    auto contrast = [&] {
        const engine::Visibility seen = Look();
        // The object at a pixel comes from the visibility and its colour from this buffer, so both
        // must belong to the same picture.
        const engine::Texture& frame = renderer.framebuffer();
        // Averages the brightness over the pixels where the object is the one seen, so the field's
        // mean leaves out those covered by glyphs. The weights are the usual ones for red, green
        // and blue and add up to 1. With no such pixel the result is -1, which avoids a division
        // by zero.
        auto mean = [&](GameObject& g) {
            float sum = 0;
            int n = 0;
            for (int y = 0; y < frame.height; ++y)
                for (int x = 0; x < frame.width; ++x)
                    if (const engine::ObjectPixels* o = seen.At(x, y); o && o->object.get() == &g) {
                        const engine::Color p = frame.GetPixel(x, y);
                        sum += 0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b;
                        ++n;
                    }
            return n ? sum / static_cast<float>(n) : -1;
        };
        return std::fabs(mean(Child(c().photos.postText, 3)) - mean(Child(c().photos.postText, 0)));
    };
    // Taken before the keyboard opens, as the value to compare with. If it is 0.8 here, the
    // contrast with the keyboard open must be below 0.4.
    const float open = contrast();
    EXPECT_GT(open, 0.5f);
    c().photos.OpenPostKeyboard();
    Frames(1);
    EXPECT_LT(contrast(), open / 2);
}
