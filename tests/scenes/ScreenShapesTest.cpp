// The wardrobe on phones of every shape, from 9:21 to 3:4 and past them: each screen shows
// whole, and a shape the wardrobe cannot fill shows the nearest one with bars.
#include <string>
#include <vector>

#include "game/scenes/ScreenFit.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/scenes/DrawnWardrobe.h"

using namespace scene_test;

namespace {

// 9:16, 9:19.5, 9:21, 9:16 larger, 3:4, 4:5 (wider than 3:4) and 9:24 (narrower than 9:21).
constexpr Phone kShapes[] = {{540, 960},  {540, 1170}, {540, 1260}, {720, 1280},
                             {768, 1024}, {800, 1000}, {450, 1200}};

class ScreenShapesTest : public DrawnWardrobe {
  protected:
    // The pixels the wardrobe draws into.
    PixelRect View() {
        const Camera::PixelRect r = ui().pixelRect();
        return {r.x0, r.y0, r.x1, r.y1};
    }
    static PixelRect RectOf(const engine::ObjectPixels& o) { return {o.x0, o.y0, o.x1, o.y1}; }

    // What the object draws lies inside the view.
    ::testing::AssertionResult Inside(const engine::Visibility& seen, const std::string& name) {
        const engine::ObjectPixels* o = seen.Find(name);
        if (!o)
            return ::testing::AssertionFailure() << name << " draws nothing";
        if (!View().Contains(RectOf(*o)))
            return ::testing::AssertionFailure()
                   << name << " at " << RectOf(*o) << ", the view " << View();
        return ::testing::AssertionSuccess();
    }
    // Every pixel of the view shows some object: no clear colour anywhere.
    ::testing::AssertionResult AllDrawn(const engine::Visibility& seen) {
        const PixelRect v = View();
        int empty = 0, firstX = 0, firstY = 0;
        for (int y = v.y0; y < v.y1; ++y)
            for (int x = v.x0; x < v.x1; ++x)
                if (!seen.At(x, y) && empty++ == 0)
                    firstX = x, firstY = y;
        if (empty == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << empty << " pixels show the clear colour, first at " << firstX << ", " << firstY;
    }
    // No object of the dressing stage's side menu shows.
    ::testing::AssertionResult NoSideMenu(const engine::Visibility& seen) {
        for (const engine::ObjectPixels& o : seen.objects())
            if (o.visible > 0 && (o.path.starts_with("/sideMenu") ||
                                  o.path.starts_with("/SideButtons") || o.path == "/selector"))
                return ::testing::AssertionFailure() << o.path << " shows " << o.visible;
        return ::testing::AssertionSuccess();
    }
};

}  // namespace

TEST_F(ScreenShapesTest, ShapesOutsideTheRangeGetBarsOnTheSidesTheyLeaveFree) {
    struct Case {
        int width, height;
        engine::Rect rect;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 1, 1}},
        {540, 1260, {0, 0, 1, 1}},
        {768, 1024, {0, 0, 1, 1}},
        // 4:5 shows 3:4 between bars left and right; 9:24 shows 9:21 between bars above and
        // below.
        {800, 1000, {0.03125f, 0, 0.9375f, 1}},
        {450, 1200, {0, 0.0625f, 1, 0.875f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const game::scenes::ScreenFit fit = game::scenes::FitScreen(c.width, c.height);
        EXPECT_FLOAT_EQ(fit.rect.x, c.rect.x);
        EXPECT_FLOAT_EQ(fit.rect.y, c.rect.y);
        EXPECT_FLOAT_EQ(fit.rect.width, c.rect.width);
        EXPECT_FLOAT_EQ(fit.rect.height, c.rect.height);
        // The interface's view is never narrower than the 9:16 screen's 11.25.
        EXPECT_GE(2 * fit.halfHeight * fit.aspect, game::scenes::kInterfaceWidth - 1e-4f);
    }
}

TEST_F(ScreenShapesTest, EveryScreenShowsWholeOnEveryShape) {
    for (const Phone shape : kShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        // The day's reward waits.
        StartDrawn(shape.width, shape.height, [](engine::Engine& e) {
            e.services.store->SetString("daily", "1##17");
            Answer(e, kServer, "18");
        });
        Frames(30);
        engine::Visibility seen = Look();
        EXPECT_TRUE(Inside(seen, "DailyPanel"));
        EXPECT_TRUE(Inside(seen, "PrivacyButton"));
        Tap("DayOK");
        Frames(30);

        Tap("PrivacyButton");
        Frames(5);
        EXPECT_TRUE(Inside(Look(), "PrivacySheet"));
        Tap("PrivacyClose");
        Frames(5);

        // The hair list and the eyes beside it: the head framing.
        Tap("Button_HairAndMakeup");
        Frames(30);
        EXPECT_TRUE(AllDrawn(Look()));
        // A cut opens its colours, an eye the make-up: the head framed beside each panel.
        Tap("frizura07_fin_sk");
        Frames(30);
        EXPECT_TRUE(c().panels.colorHolder->activeInHierarchy());
        EXPECT_TRUE(AllDrawn(Look()));
        Tap("_oko01");
        Frames(30);
        EXPECT_TRUE(c().panels.makeupHolder->activeInHierarchy());
        EXPECT_TRUE(AllDrawn(Look()));

        Tap("Button__Next");
        Frames(30);
        seen = Look();
        EXPECT_TRUE(AllDrawn(seen));
        EXPECT_TRUE(NoSideMenu(seen));

        Tap("Button_Camera_On");
        Frames(10);
        ASSERT_EQ(c().stages.skinIsSelected, 4);
        seen = Look();
        EXPECT_TRUE(AllDrawn(seen));
        EXPECT_TRUE(NoSideMenu(seen));
        // The photo bar's buttons inside the view and apart.
        const char* bar[] = {"Button_Back", "Button_Share", "Button__MoreGames", "Button_Download"};
        std::vector<PixelRect> placed;
        for (const char* button : bar) {
            EXPECT_TRUE(Inside(seen, button));
            const engine::ObjectPixels* o = seen.Find(button);
            if (!o)
                continue;
            const PixelRect r = RectOf(*o);
            const PixelRect grown{r.x0 - 4, r.y0 - 4, r.x1 + 4, r.y1 + 4};
            for (const PixelRect& other : placed)
                EXPECT_FALSE(grown.Overlaps(other)) << button << " at " << r << ", " << other;
            placed.push_back(r);
        }

        c().photos.showPostDialog();
        Frames(1);
        EXPECT_TRUE(Inside(Look(), "PostFrame"));
    }
}

TEST_F(ScreenShapesTest, TheHouseAdvertDimsTheWholeView) {
    for (const Phone shape : {Phone{540, 1260}, Phone{768, 1024}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        StartDrawn(shape.width, shape.height);
        c().controller.StartCoroutine(c().controller.showZantoAdPanel());
        Frames(20);
        const engine::Visibility seen = Look();
        const PixelRect v = View();
        // Only the privacy label, which stands in front of every screen, shows through.
        int others = 0;
        std::string first;
        for (int y = v.y0; y < v.y1; ++y)
            for (int x = v.x0; x < v.x1; ++x) {
                const engine::ObjectPixels* o = seen.At(x, y);
                if (o && (o->path.starts_with("/ZantoAd") ||
                          o->path.starts_with("/Canvas/PrivacyButton")))
                    continue;
                if (others++ == 0)
                    first = o ? o->path : "nothing";
            }
        EXPECT_EQ(others, 0) << first;
    }
}
