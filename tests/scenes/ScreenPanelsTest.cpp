#include <optional>
#include <string>
#include <vector>

#include "engine/components/Animation.h"
#include "game/scenes/WardrobeTables.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/scenes/DrawnWardrobe.h"

using namespace scene_test;

namespace {

class ScreenPanelsTest : public DrawnWardrobe {
  protected:
    void TapAndSettle(const std::string& name) {
        Tap(name);
        Frames(20);
    }
    GameObject& Entry(engine::Ref<GameObject> holder, int index) {
        return holder->transform().GetChild(index).gameObject();
    }
    // The screen point halfway down the gap under the entry, as drawn, and the next entry.
    Vector3 GapBelow(GameObject& entry) {
        engine::Transform& holder = *entry.transform().parentPtr();
        GameObject& next = holder.GetChild(entry.transform().GetSiblingIndex() + 1).gameObject();
        PixelRect upper, lower;
        VisiblePixels(entry, &upper);
        VisiblePixels(next, &lower);
        EXPECT_GT(upper.y0, lower.y1 + 4) << "no gap between " << upper << " and " << lower;
        return {(upper.x0 + upper.x1) / 2.0f, (upper.y0 + lower.y1) / 2.0f, 0};
    }
    // Presses on the object and drags the pointer up by `dy` pixels in steps of 8, then lets go.
    void DragUp(GameObject& from, float dy) {
        Vector3 p = PointOn(from.name());
        PressAt(p);
        for (float moved = 0; moved < dy; moved += 8) {
            p.y += 8;
            MoveTo(p);
        }
        ReleaseAt(p);
        Frames(15);
    }
};

}  // namespace

TEST_F(ScreenPanelsTest, TheSpentCoinsShowOnlyWhileTheyFlyOff) {
    StartDrawn();
    GameObject& spent = Active("Money-200");
    EXPECT_EQ(VisiblePixels(spent), 0);

    c().lists.ucitajHair();
    GameObject& locked =
        c().lists.hairScrollerHolder->transform().Find("frizura02_fin_sk")->gameObject();
    c().lists.selectedItem = engine::RefTo(locked);
    c().wallet.LockedItemClicked();
    c().wallet.BuyLockedItem();
    Frames(3);
    PixelRect at;
    EXPECT_GT(VisiblePixels(spent, &at), 50);
    EXPECT_TRUE(Screen().Contains(at)) << at;
    Frames(30);  // the clip has ended
    EXPECT_FALSE(spent.GetComponent<engine::Animation>()->isPlaying());
    EXPECT_EQ(VisiblePixels(spent), 0);
}

TEST_F(ScreenPanelsTest, TheRewardPanelShowsTheDaysReachedSoFar) {
    struct Case {
        const char* what;
        std::optional<std::string> record;
        const char* serverDay;
        int today;  // streak day shown
    };
    const Case cases[] = {{"first launch", std::nullopt, "17", 1},
                          {"streak 3, next day", "3##17", "18", 4},
                          {"streak 4 after a gap", "4##15", "18", 1}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        StartDrawn(kPhone.width, kPhone.height, [&](engine::Engine& e) {
            e.services.store->DeleteKey("daily");
            if (cs.record)
                e.services.store->SetString("daily", *cs.record);
            Answer(e, kServer, cs.serverDay);
        });
        Frames(30);  // slid in
        ASSERT_TRUE(c().wallet.dailyRewards->activeSelf());
        engine::Transform& screen = c().wallet.dailyRewardsScreen->transform();
        for (int day = 1; day <= 5; ++day) {
            GameObject& card = screen.GetChild(day + 4).gameObject();
            EXPECT_EQ(VisiblePixels(card) > 0, day <= cs.today) << "card of day " << day;
            if (day > 1) {
                GameObject& cover = screen.GetChild(day - 1).gameObject();
                EXPECT_EQ(VisiblePixels(cover) > 0, day > cs.today) << "cover of day " << day;
            }
        }
    }
}

TEST_F(ScreenPanelsTest, TheMakeupPanelWaitsForTheEyeChoice) {
    StartDrawn();
    GameObject& tile = Entry(c().panels.makeupHolder, 2);
    EXPECT_EQ(VisiblePixels(tile), 0);
    // A tap where the tiles will stand reaches the doll's view, not a tile.
    const Vector3 where = ui().WorldToScreenPoint(tile.transform().position());
    EXPECT_EQ(c().controller.RaycastFunction(where).rfind("sminka", 0), std::string::npos);
    const auto makeup = c().outfit.tempSminka;
    PressAt(where);
    ReleaseAt(where);
    EXPECT_EQ(c().outfit.tempSminka, makeup);

    TapAndSettle("Button_HairAndMakeup");
    TapAndSettle("_oko02");
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(VisiblePixels(Entry(c().panels.makeupHolder, i)), 100) << i;
}

TEST_F(ScreenPanelsTest, TheAccessoryDragAreaTakesDragsOnlyWhileTheStripIsOpen) {
    StartDrawn();
    TapAndSettle("Button_Top");
    TapAndSettle("majica12_fin_sk");
    // Between two entries of the open top panel a finger finds no drag area of another list,
    // so a drag up the panel keeps moving the panel.
    EXPECT_NE(c().controller.RaycastFunction(GapBelow(Entry(c().panels.colorHolderTop, 1))),
              "_Accessories_Holder");
    GameObject& entry = Entry(c().panels.colorHolderTop, 3);
    PixelRect before, after;
    ASSERT_GT(VisiblePixels(entry, &before), 0);
    DragUp(Entry(c().panels.colorHolderTop, 2), 160);
    EXPECT_EQ(c().gesture.sideMenuButtonIndex, 8);
    VisiblePixels(entry, &after);
    EXPECT_GT(after.y0, before.y0 + 40) << before << " then " << after;

    // With a strip open the area takes the drag between its tiles, and the strip moves.
    TapAndSettle("Button_Accessories");
    TapAndSettle("AccessoriesNaocare");
    EXPECT_EQ(c().controller.RaycastFunction(GapBelow(Entry(c().lists.accScrollerHolder, 1))),
              "_Accessories_Holder");
    GameObject& tile = Entry(c().lists.accScrollerHolder, 2);
    ASSERT_GT(VisiblePixels(tile, &before), 0);
    DragUp(Entry(c().lists.accScrollerHolder, 1), 160);
    EXPECT_EQ(c().gesture.sideMenuButtonIndex, 6);
    VisiblePixels(tile, &after);
    EXPECT_GT(after.y0, before.y0 + 40) << before << " then " << after;
}

TEST_F(ScreenPanelsTest, TheBackgroundFillsTheWholePoseView) {
    // The device cameras' pictures, fitted as they arrive, and the background pictures.
    struct Case {
        const char* entry;
        int width, height;
    };
    const Case cases[] = {{"_Camera", 540, 960},
                          {"_CameraReverse", 600, 960},
                          {"Bg2-1", 540, 960},
                          {"Bg06", 540, 1080}};
    for (const Case cs : cases) {
        SCOPED_TRACE(cs.entry);
        StartDrawn(cs.width, cs.height);
        TapAndSettle("Button__Next");
        TapAndSettle(cs.entry);
        ASSERT_EQ(c().photos.KameraTex != nullptr, cs.entry[0] == '_');
        // Alone on the screen, the background shows on every pixel.
        const std::vector<engine::Ref<Camera>> cameras = Camera::allCameras();
        for (const auto& cam : cameras)
            cam->enabled = cam == c().stages.bgCamera;
        EXPECT_EQ(VisiblePixels(c().stages.background->gameObject()), cs.width * cs.height);
        for (const auto& cam : cameras)
            cam->enabled = true;
    }
}

TEST_F(ScreenPanelsTest, ListsStayInTheirAreaAboveTheBottomBar) {
    StartDrawn();
    // Above the bottom bar's fifth of the screen, up to the list panel's top.
    const PixelRect area = ListArea();
    ASSERT_EQ(area.y0, kPhone.height / 5);
    ASSERT_NEAR(area.y1, kPhone.height * 0.92f, 4);
    const int barTop = area.y0, panelTop = area.y1;
    auto inArea = [&](engine::Ref<GameObject> holder) {
        const engine::Visibility seen = Look();
        int shown = 0;
        for (int i = 0; i < static_cast<int>(holder->transform().childCount()); ++i) {
            PixelRect at;
            if (VisiblePixels(seen, Entry(holder, i), &at) == 0)
                continue;
            ++shown;
            EXPECT_GE(at.y0, barTop) << Entry(holder, i).name() << " at " << at;
            EXPECT_LE(at.y1, panelTop) << Entry(holder, i).name() << " at " << at;
        }
        return shown;
    };
    // The top list runs far below the bar; flung up, its first entries pass the panel's top.
    TapAndSettle("Button_Top");
    TapAndSettle("majica12_fin_sk");
    EXPECT_GE(inArea(c().lists.hairScrollerHolder), 5);
    EXPECT_GE(inArea(c().panels.colorHolderTop), 4);
    DragUp(Entry(c().lists.hairScrollerHolder, 3), 120);
    EXPECT_GE(inArea(c().lists.hairScrollerHolder), 5);
    // No entry shows over the bar's button under the list.
    const engine::Visibility seen = Look();
    const engine::ObjectPixels* next = seen.Find("Button__Next");
    ASSERT_TRUE(next);
    for (int y = next->y0; y < next->y1; ++y)
        for (int x = next->x0; x < next->x1; ++x) {
            const engine::ObjectPixels* shown = seen.At(x, y);
            ASSERT_FALSE(shown && shown->object->layer == game::scenes::kListLayer)
                << shown->path << " at " << x << ", " << y;
        }
    // The background list of the pose stage as well.
    TapAndSettle("Button__Next");
    EXPECT_GE(inArea(c().lists.bgScrollerHolder), 5);
}
