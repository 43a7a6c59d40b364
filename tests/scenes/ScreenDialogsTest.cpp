// The dialogs, the coin shop, the daily reward and the house advert as a player meets them over
// an open list, asking the drawn frame what shows.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/components/BoxCollider.h"
#include "engine/components/TextMesh.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/scenes/DrawnWardrobe.h"

using namespace scene_test;

namespace {

class ScreenDialogsTest : public DrawnWardrobe {
  protected:
    // A dialog: the object that shows it, its panel, and how a player brings it up.
    struct Dialog {
        const char* root;
        const char* panel;
        std::function<void(ScreenDialogsTest&)> open;
    };
    static std::vector<Dialog> Dialogs() {
        return {
            {"DailyRewardsHolder", "DailyPanel",
             [](ScreenDialogsTest& t) {
                 // The day after the last reward, on the second day of the streak.
                 Answer(t.engine, kServer, "18");
                 t.c().controller.StartCoroutine(t.c().wallet.checkDailyRewards());
                 t.Frames(30);
             }},
            {"CoinShop", "BuyCoinsScreen",
             [](ScreenDialogsTest& t) {
                 t.Tap("MoneyPlace");
                 t.Frames(30);
             }},
            {"QuitGameScreen", "QuitPanel",
             [](ScreenDialogsTest& t) {
                 t.c().stages.goBack(1);
                 t.Frames(1);
             }},
            {"RateHolder", "RatePanel",
             [](ScreenDialogsTest& t) {
                 // It waits in the photo stage.
                 t.Tap("Button__Next");
                 t.Frames(20);
                 t.c().stages.rateHolder->SetActive(true);
                 t.Frames(1);
             }},
            {"NoInternetConnection", "NoInternetPanel",
             [](ScreenDialogsTest& t) {
                 engine::FakeWeb::Reply down;
                 down.error = "Cannot resolve destination host";
                 static_cast<engine::FakeWeb&>(*t.engine.services.web).Set(kProbe, down);
                 t.c().controller.StartCoroutine(t.c().wallet.checkInternet());
                 t.Frames(40);
             }},
            {"ZantoAd", "ZantoAdPanel",
             [](ScreenDialogsTest& t) {
                 t.c().controller.StartCoroutine(t.c().controller.showZantoAdPanel());
                 t.Frames(20);
             }},
        };
    }

    // The shoe list open, its marker on an entry and the tab highlight on its button, which
    // reaches into the middle of the screen where every dialog stands.
    void StartUnderDialogs(int width = kPhone.width, int height = kPhone.height) {
        StartDrawn(width, height);
        Tap("Button_Shoes");
        Frames(20);
    }

    static bool Under(const GameObject* g, const GameObject& root) {
        for (const engine::Transform* t = g ? &g->transform() : nullptr; t; t = t->parentPtr())
            if (&t->gameObject() == &root)
                return true;
        return false;
    }
    static PixelRect RectOf(const engine::ObjectPixels& o) { return {o.x0, o.y0, o.x1, o.y1}; }

    // Inside the panel, its round corners left out, every pixel shows the dialog.
    ::testing::AssertionResult InFront(const Dialog& d) {
        const engine::Visibility seen = Look();
        const engine::ObjectPixels* panel = seen.Of(Active(d.panel));
        if (!panel)
            return ::testing::AssertionFailure() << d.panel << " draws nothing";
        PixelRect r = Clip(RectOf(*panel));
        const int dx = r.width() / 12, dy = r.height() / 12;
        r = {r.x0 + dx, r.y0 + dy, r.x1 - dx, r.y1 - dy};
        int foreign = 0;
        std::string first;
        GameObject& root = Active(d.root);
        std::map<const engine::ObjectPixels*, bool> ours;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                const engine::ObjectPixels* o = seen.At(x, y);
                auto [known, added] = ours.try_emplace(o, false);
                if (added)
                    known->second = o && Under(o->object.get(), root);
                if (known->second)
                    continue;
                if (foreign++ == 0)
                    first = o ? o->path : "nothing";
            }
        if (foreign == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << foreign << " pixels of " << d.panel << " at " << r
                                             << " show others, first " << first;
    }

    // The dialog's objects that draw, in scene order.
    std::vector<GameObject*> Drawn(const Dialog& d, const std::function<bool(GameObject&)>& keep) {
        std::vector<GameObject*> found;
        engine.ForEachObject([&](GameObject& g) {
            if (g.activeInHierarchy() && Under(&g, Active(d.root)) && keep(g))
                found.push_back(&g);
        });
        return found;
    }
};

}  // namespace

TEST_F(ScreenDialogsTest, EveryDialogIsDrawnInFrontOfTheWardrobeBehindIt) {
    for (const Dialog& d : Dialogs()) {
        SCOPED_TRACE(d.root);
        StartUnderDialogs();
        d.open(*this);
        ASSERT_TRUE(Active(d.root).activeInHierarchy());
        EXPECT_TRUE(InFront(d));
    }
}

TEST_F(ScreenDialogsTest, EveryTextOfADialogReadsInsideItsCardOrPanel) {
    for (const Phone phone : {kPhone, Phone{1080, 1920}}) {
        for (const Dialog& d : Dialogs()) {
            SCOPED_TRACE(std::string(d.root) + " at " + std::to_string(phone.width));
            StartUnderDialogs(phone.width, phone.height);
            d.open(*this);
            const auto texts = Drawn(d, [](GameObject& g) {
                auto t = g.GetComponent<engine::TextMesh>();
                return t && !t->text.empty();
            });
            std::vector<std::pair<GameObject*, PixelRect>> placed;
            for (GameObject* text : texts) {
                // Its card or button when it stands on one, else the dialog's panel.
                GameObject& parent = text->transform().parentPtr()->gameObject();
                GameObject& box =
                    parent.GetComponent<engine::Renderer>() ? parent : Active(d.panel);
                if (text->name().ends_with("Shadow"))
                    continue;  // the price's shadow lies under it by design
                EXPECT_TRUE(Legible(*text, box, ui()));
                const PixelRect r = Projected(*text, ui());
                for (const auto& [other, at] : placed)
                    EXPECT_FALSE(r.Overlaps(at)) << text->name() << " over " << other->name();
                placed.push_back({text, r});
            }
        }
    }
}

TEST_F(ScreenDialogsTest, EachButtonOfADialogSaysWhatItDoesInWordsLargeEnoughToRead) {
    for (const Dialog& d : Dialogs()) {
        SCOPED_TRACE(d.root);
        StartUnderDialogs();
        d.open(*this);
        // Its panel and its tappable faces.
        auto faces = Drawn(d, [&](GameObject& g) {
            auto r = g.GetComponent<engine::Renderer>();
            return r && r->enabled && r->sharedMaterial() && r->sharedMaterial()->mainTexture() &&
                   (g.GetComponent<engine::BoxCollider>() || g.name() == d.panel);
        });
        const engine::Visibility seen = Look();
        const engine::Texture& frame = renderer.framebuffer();
        std::vector<std::vector<float>> looks;
        for (GameObject* face : faces) {
            SCOPED_TRACE(face->name());
            const engine::ObjectPixels* o = seen.Of(*face);
            ASSERT_NE(o, nullptr);
            // A texel of its picture, and so a pixel of a painted word, covers two screen
            // pixels or more.
            const auto picture =
                face->GetComponent<engine::Renderer>()->sharedMaterial()->mainTexture();
            EXPECT_GE(static_cast<float>(o->x1 - o->x0) / static_cast<float>(picture->width), 1.9f);
            EXPECT_GE(static_cast<float>(o->y1 - o->y0) / static_cast<float>(picture->height),
                      1.9f);
            // Its look: the brightness of a 16 x 4 grid over it.
            std::vector<float> look;
            for (int gy = 0; gy < 4; ++gy)
                for (int gx = 0; gx < 16; ++gx) {
                    const engine::Color c =
                        frame.GetPixel(o->x0 + (o->x1 - o->x0) * (2 * gx + 1) / 32,
                                       o->y0 + (o->y1 - o->y0) * (2 * gy + 1) / 8);
                    look.push_back(c.r + c.g + c.b);
                }
            looks.push_back(look);
        }
        // No two buttons look alike.
        for (size_t a = 0; a < looks.size(); ++a)
            for (size_t b = 0; b < a; ++b) {
                float apart = 0;
                for (size_t i = 0; i < looks[a].size(); ++i)
                    apart += std::fabs(looks[a][i] - looks[b][i]);
                EXPECT_GT(apart / static_cast<float>(looks[a].size()), 0.05f)
                    << faces[a]->name() << " and " << faces[b]->name();
            }
    }
}
