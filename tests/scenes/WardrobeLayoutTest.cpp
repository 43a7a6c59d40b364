/*
 * Measures where the wardrobe's objects land on a portrait screen and which of them a tap reaches.
 * The fixture turns world bounds into viewport fractions, 0 at the left and bottom and 1 at the
 * right and top, and most tests compare those numbers. Taps are imitated by rays from the
 * interface camera, while questions of covering and clipping are settled by counting drawn pixels
 * in a screen probe. The tests first bring the scene into the state they measure, by moving
 * cameras, opening lists or closing dialogs, so the order of these steps matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "engine/components/BoxCollider.h"
#include "engine/components/Camera.h"
#include "engine/components/Physics.h"
#include "engine/components/Renderer.h"
#include "engine/components/ui/Text.h"
#include "engine/render/Visibility.h"
#include "game/native/PrivacyPolicyLoader.h"
#include "game/scenes/WardrobeTables.h"
#include "tests/scenes/LoadedWardrobeFixture.h"
#include "tests/support/Phone.h"

using namespace scene_test;
using engine::Camera;
using engine::Renderer;
using testing_support::kPhone;

namespace {

// On the default 1080 x 1920 screen, 9:16.
class WardrobeLayoutTest : public LoadedWardrobeFixture {
  protected:
    Camera& ui() { return *controller().stages.thisCamera; }

    // The object's picture lies within the camera's view.
    ::testing::AssertionResult OnScreen(Camera& cam, const std::string& name) {
        // Looks the object up by name and demands the whole box, since centreOnly stays false.
        return OnScreen(cam, Named(name));
    }
    ::testing::AssertionResult OnScreen(Camera& cam, GameObject& g, bool centreOnly = false) {
        const std::string& name = g.name();
        auto r = g.GetComponent<Renderer>();
        if (!r)
            return ::testing::AssertionFailure() << name << " has no renderer";
        // Two opposite corners stand for the whole box. That is enough under an orthographic
        // camera looking along a world axis, where depth shifts neither x nor y.
        engine::Bounds b = r->bounds();
        const Vector3 ends[] = {b.min(), b.max()};
        for (const Vector3& p :
             centreOnly ? std::span<const Vector3>(&b.center, 1) : std::span<const Vector3>(ends)) {
            Vector3 v = cam.WorldToViewportPoint(p);
            // A thousandth of slack absorbs rounding: 1.0005 passes, 1.002 fails. A depth of 0 or
            // less lies behind the camera, where x and y would mean nothing.
            if (v.x < -1e-3f || v.x > 1.001f || v.y < -1e-3f || v.y > 1.001f || v.z <= 0)
                return ::testing::AssertionFailure()
                       << name << " reaches viewport (" << v.x << ", " << v.y << ")";
        }
        return ::testing::AssertionSuccess();
    }
    // A fraction of the view's width, so 0.35 on a screen 1080 wide is pixel 378. The minimum
    // corner is the left one as long as the camera's right is +x.
    float LeftEdge(const std::string& name) {
        return ui().WorldToViewportPoint(Named(name).GetComponent<Renderer>()->bounds().min()).x;
    }
    // RightEdge(a) <= LeftEdge(b) then says that a ends before b begins; touching is allowed.
    float RightEdge(const std::string& name) {
        return ui().WorldToViewportPoint(Named(name).GetComponent<Renderer>()->bounds().max()).x;
    }
    // The name the interface camera's ray meets first through the collider's middle.
    std::string HitThrough(const std::string& name) { return HitThrough(Named(name)); }
    std::string HitThrough(GameObject& g) {
        // The collider's centre is in the object's own space and has to be turned into a world
        // point before it can be projected.
        Vector3 centre =
            g.transform().TransformPoint(g.GetComponent<engine::BoxCollider>()->center);
        engine::RaycastHit hit;
        // Going through the screen point gives the ray a tap there would cast, so anything in
        // front of the object is returned in its place. An empty string means nothing was hit.
        if (!engine::Physics::Raycast(ui().ScreenPointToRay(ui().WorldToScreenPoint(centre)), hit))
            return "";
        return hit.transform->name();
    }
    // Turns on the object's own switch; an inactive parent would still hide it.
    void Show(const std::string& name) { Named(name).SetActive(true); }
};

}  // namespace

TEST_F(WardrobeLayoutTest, DressingStageFitsThePortraitScreen) {
    for (const char* name : {"bottomMenu",
                             "sideMenu",
                             "InventoryPanel",
                             "ColorPickerPanel",
                             "Button_HairAndMakeup",
                             "Button_Top",
                             "Button_Pants",
                             "Button_Dress",
                             "Button_Shoes",
                             "Button_Accessories",
                             "Button_Skin",
                             "Button__MoreGames",
                             "Button__Next",
                             "Button_Back",
                             "Button_Store",
                             "MoneyPlace",
                             "_oko01",
                             "sminka01",
                             "QuitPanel",
                             "DailyPanel",
                             "BuyCoinsScreen",
                             "ZantoAdPanel"}) {
        SCOPED_TRACE(name);
        // Both are C strings, so one becomes a std::string to compare the text and not the
        // addresses.
        if (std::string(name) == "QuitPanel")  // shown at (0, -2, 0)
            Named("QuitGameScreen").transform().setPosition({0, -2, 0});
        if (std::string(name) == "BuyCoinsScreen")  // slid in
            Named(name).transform().setLocalPosition({0, 0, 0});
        EXPECT_TRUE(OnScreen(ui(), name));
    }
    // Taken by index because the entry shares its name, frizura07_fin_sk, with the garment on the
    // doll.
    EXPECT_TRUE(OnScreen(ui(), Child("hairScrollerHolder", 4)));
    // Side by side from the right: side bar, item list, colour panel; the doll keeps the rest.
    EXPECT_LE(RightEdge("InventoryPanel"), LeftEdge("sideMenu"));
    EXPECT_LE(RightEdge("ColorPickerPanel"), LeftEdge("InventoryPanel"));
    // At least the left 35 percent of the width stays free for the doll.
    EXPECT_GT(LeftEdge("ColorPickerPanel"), 0.35f);
}

TEST_F(WardrobeLayoutTest, BackgroundStageFitsTheViewFifteenToTheRight) {
    // The interface camera makes the same move of 15 that Next makes, and the view is then checked
    // at that place.
    ui().transform().setPosition(ui().transform().position() + Vector3{15, 0, 0});
    // The layout lets the watermark's transparent top run off the edge.
    EXPECT_TRUE(OnScreen(ui(), Named("Watermark"), true));
    for (const char* name : {"Icons", "_Camera", "Bg01", "Bg3-1", "PostFrame"}) {
        SCOPED_TRACE(name);
        if (std::string(name) == "PostFrame")  // a post dialog is a clone of the template
            Show("Prefabs");
        EXPECT_TRUE(OnScreen(ui(), name));
    }
}

TEST_F(WardrobeLayoutTest, TappablesAreTheFirstThingTheirRayMeets) {
    // Dialogs closed as start-up leaves them; an open item list with its entries in front of
    // the drag area, and the make-up panel.
    for (const char* closed :
         {"ZantoAd", "DailyRewardsHolder", "RateHolder", "QuitGameScreen", "NoInternetConnection"})
        Named(closed).SetActive(false);
    for (const char* shown :
         {"inventoryBound", "hairScrollerHolder", "colorPickerBound", "makeupHolder"})
        Show(shown);
    // Getting its own name back proves that no other collider lies in front of the object's
    // middle.
    for (const char* name :
         {"Button_HairAndMakeup", "Button_Skin", "Button_Accessories", "Button__MoreGames",
          "Button__Next", "MoneyPlace", "_oko01", "sminka01", "sminka03"})
        EXPECT_EQ(HitThrough(name), name);
    // A list entry bears the name of the doll object it stands for.
    EXPECT_EQ(HitThrough(Child("hairScrollerHolder", 4)), "frizura07_fin_sk");
    // Between two entries a drag still finds the list's drag area.
    Vector3 gap =
        (Named("_oko01").transform().position() + Named("_oko02").transform().position()) * 0.5f;
    // Halfway between the centres of two neighbours. If their colliders met there, an entry would
    // be hit and the list could not be dragged from that spot.
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(ui().ScreenPointToRay(ui().WorldToScreenPoint(gap)), hit));
    EXPECT_EQ(hit.transform->name(), "_HairAndMakeup_Holder");
    // Empty space beside the doll is the zoom target.
    engine::RaycastHit space;
    // A fifth of the way in from the left, at half height, which is left of the 0.35 where the
    // colour panel may begin.
    ASSERT_TRUE(engine::Physics::Raycast(ui().ViewportPointToRay({0.2f, 0.5f, 0}), space));
    EXPECT_EQ(space.transform->name(), "SpaceForUnzoom");
    // The daily reward blocks the screen behind it but not its own button.
    Show("DailyRewardsHolder");
    EXPECT_EQ(HitThrough("DayOK"), "DayOK");
    // The same entry answered to its own name above, so the difference comes from the dialog just
    // shown.
    EXPECT_EQ(HitThrough(Child("hairScrollerHolder", 4)), "DailyRewardsHolder");
}

TEST_F(WardrobeLayoutTest, CameraSlotsFrameTheirPartOfTheDoll) {
    // Slot positions of the doll-view camera and what each must show; the slots beside an open
    // panel must keep that part left of the colour panel.
    struct Slot {
        // Used for the failure trace; the camera is placed by the position alone.
        int slot;
        Vector3 position;
        const char* part;
        // Set for the slots used next to an open panel, where the part's centre must also stay
        // left of the panel's edge.
        bool besidePanel;
    };
    const Slot slots[] = {
        {0, {-53, 10, 21}, "frizura07_fin_sk", false},
        {1, {-53.2f, 6.5f, 21}, "majica12_fin_sk", false},
        {2, {-53, 3, 14}, "haljina12_fin_sk", false},
        {3, {-52, 1, 15}, "pantalone10_fin_sk", false},
        {4, {-53, -3, 22}, "obuca13_R_fin_sk", false},
        {4, {-53, -3, 22}, "obuca13_L_fin_sk", false},
        {8, {-52.7f, 10, 21}, "frizura07_fin_sk", true},
        {9, {-52.4f, 6.5f, 21}, "majica12_fin_sk", true},
        {10, {-51.1f, 3, 14}, "haljina12_fin_sk", true},
        {11, {-51, 1, 15}, "pantalone10_fin_sk", true},
        {12, {-51.8f, -2.2f, 19}, "obuca13_R_fin_sk", true},
    };
    Camera& cam = *controller().stages.girlCamera;
    // Measured with the interface camera and compared below with the doll camera's fractions, so
    // both values are shares of a view's width.
    const float panelLeft = LeftEdge("ColorPickerPanel");
    for (const Slot& s : slots) {
        SCOPED_TRACE("slot " + std::to_string(s.slot) + " " + s.part);
        cam.transform().setPosition(s.position);
        // Searched under the doll, because list entries have the same names. A part need not be
        // worn: the default outfit has no dress, yet the bounds of haljina12_fin_sk are used.
        Vector3 centre =
            doll().transform().Find(s.part)->gameObject().GetComponent<Renderer>()->bounds().center;
        // The centre must keep 5 percent of the view away from each border, so the part is not
        // framed at the very edge.
        Vector3 v = cam.WorldToViewportPoint(centre);
        EXPECT_GT(v.z, 0);
        EXPECT_TRUE(v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f)
            << "(" << v.x << ", " << v.y << ")";
        if (s.besidePanel) {
            EXPECT_LT(v.x, panelLeft);
        }
    }
    // The whole-body framings show the doll from head to toe.
    GameObject& holder = Named("Doll_Holder");
    // The points are 9.5 above and below the holder's origin in its own space; TransformPoint
    // applies its position, rotation and scale.
    const Vector3 top = holder.transform().TransformPoint({0, 9.5f, 0});
    const Vector3 toe = holder.transform().TransformPoint({0, -9.5f, 0});
    // Height and depth stay the same, so the three framings differ in their sideways position
    // alone.
    for (const Vector3& p :
         {Vector3{-54, 3.5f, 9.6f}, Vector3{-51.5f, 3.5f, 9.6f}, Vector3{-50, 3.5f, 9.6f}}) {
        cam.transform().setPosition(p);
        for (const Vector3& end : {top, toe}) {
            Vector3 v = cam.WorldToViewportPoint(end);
            EXPECT_TRUE(v.y > 0 && v.y < 1 && v.x > 0 && v.x < 1)
                << "(" << v.x << ", " << v.y << ")";
        }
    }
}

TEST_F(WardrobeLayoutTest, PoseAndPhotoBarsKeepTheirButtonsApart) {
    // Next carries the camera, the bottom bar and the bar buttons 15 to the right and puts
    // the more-games group between Back and Next.
    for (const char* moved : {"Main Camera", "bottomMenu", "BottomButtons"}) {
        Transform& t = Named(moved).transform();
        // Each object is moved by itself, so none may be a child of another one here: it would
        // travel 30 and not 15.
        t.setPosition(t.position() + Vector3{15, 0, 0});
    }
    Transform& bar = Named("bottomMenu").transform();
    Transform& back = Named("button_Back_1").transform();
    Transform& next = Named("button_Next_4").transform();
    Transform& more = Named("button_MoreGames_2").transform();
    // Sums the bar's x, half the first button's width, 0.45 of the bar's width and half the
    // distance from Back to Next. With a bar at 15 that is 10 wide, a button 2 wide and 6 between
    // the two, x is 15 + 1 + 4.5 + 3 = 23.5. Multiplying y by 1.025 moves it slightly away from
    // zero, from -8 to -8.2.
    more.setPosition({bar.position().x + more.GetChild(0).localScale().x * 0.5f +
                          bar.localScale().x * 0.45f +
                          std::abs(back.position().x - next.position().x) * 0.5f,
                      bar.position().y * 1.025f, more.position().z});
    auto apart = [&](const std::vector<std::string>& shown) {
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(OnScreen(ui(), shown[i]));
            // Starting at i + 1 compares each pair once and no button with itself; either one may
            // be the left one.
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_TRUE(RightEdge(shown[i]) <= LeftEdge(shown[j]) ||
                            RightEdge(shown[j]) <= LeftEdge(shown[i]))
                    << shown[i] << " overlaps " << shown[j];
        }
    };
    // The two bars are checked apart, as Button_Camera_On and the Share and Download buttons
    // belong to different lists.
    apart({"Button_Back", "Button__MoreGames", "Button_Camera_On"});
    apart({"Button_Back", "Button_Share", "Button__MoreGames", "Button_Download"});
    // The coin counter stands above the bar.
    EXPECT_GT(Named("MoneyPlace").GetComponent<Renderer>()->bounds().min().y,
              Named("bottomMenu").GetComponent<Renderer>()->bounds().max().y);
}

TEST_F(WardrobeLayoutTest, ThePrivacyPanelShowsItsTextsOnlyWhileEnabled) {
    engine.screenWidth = kPhone.width;
    engine.screenHeight = kPhone.height;
    // The policy text is loaded and its holder has blinked back on.
    Frames(6);
    const char* const kParts[] = {"PrivacyTitle", "PrivacyText",  "PrivacyLink",
                                  "PrivacyEmail", "PrivacyClose", "PrivacySheet"};
    // Boxes are compared edge by edge, and shared edges still count as inside.
    auto inside = [](const engine::ObjectPixels& o, const engine::ObjectPixels& box) {
        return o.x0 >= box.x0 && o.y0 >= box.y0 && o.x1 <= box.x1 && o.y1 <= box.y1;
    };
    engine::Visibility hidden = engine::ProbeScreen(engine);
    const engine::ObjectPixels* button = hidden.Find("PrivacyButton");
    ASSERT_TRUE(button);
    // drawn counts the pixels an object paints, visible those left in view; equal numbers mean
    // that nothing covers it.
    EXPECT_EQ(button->visible, button->drawn);
    for (const char* part : kParts)
        EXPECT_EQ(hidden.Find(part), nullptr) << part;

    auto& panel = *Named("PrivacyPanel").GetComponent<game::PrivacyPolicyLoader>();
    panel.EnablePanel();
    engine::Visibility shown = engine::ProbeScreen(engine);
    engine::ObjectPixels screen;
    screen.x1 = kPhone.width;
    screen.y1 = kPhone.height;
    const engine::ObjectPixels* sheet = shown.Find("PrivacySheet");
    ASSERT_TRUE(sheet);
    // The sum starts with the sheet's own visible pixels, which is why the loop skips the sheet.
    EXPECT_TRUE(inside(*sheet, screen));
    // Nothing covers the texts, and only the texts cover the sheet.
    std::uint64_t onSheet = sheet->visible;
    for (const char* part : kParts) {
        const engine::ObjectPixels* o = shown.Find(part);
        ASSERT_TRUE(o) << part;
        if (o == sheet)
            continue;
        EXPECT_TRUE(inside(*o, *sheet)) << part;
        EXPECT_EQ(o->visible, o->drawn) << part << " is covered";
        onSheet += o->visible;
    }
    // If the sheet draws 1000 pixels and shows 700, the texts must account for the other 300. A
    // foreign object over 50 of them would leave the sum at 950.
    EXPECT_EQ(onSheet, sheet->drawn);
    // The title and the policy text are the loaded ones.
    EXPECT_EQ(Named("PrivacyTitle").GetComponent<engine::ui::Text>()->text, "Privacy Policy");
    // Proves that the text is really painted in some quantity, beyond being set on its component.
    EXPECT_GT(shown.Find("PrivacyText")->visible, 5000u);

    panel.DisablePanel();
    for (const char* part : kParts)
        EXPECT_EQ(engine::ProbeScreen(engine).Find(part), nullptr) << part;
}

TEST_F(WardrobeLayoutTest, ListsAreCutOffAtTheBottomBar) {
    engine.screenWidth = kPhone.width;
    engine.screenHeight = kPhone.height;
    Tap("Button_Top");
    // Gives the list opened by the tap time to come into place before it is moved by hand.
    Frames(15);
    // Scrolled so that the lowest entry's middle lies on the bar's upper edge.
    Transform& list = controller().lists.hairScrollerHolder->transform();
    ASSERT_GT(list.childCount(), 3);
    // Turns a share of the screen height into a world y for a camera at height 0. With size 10 and
    // a share of 0.2 it is -10 * 0.6 = -6, which is 4 above the lower edge at -10, a fifth of the
    // full 20.
    const float edge = -ui().orthographicSize * (1 - 2 * game::scenes::kListViewBottom);
    Transform& last = list.GetChild(list.childCount() - 1);
    // Moves the list by the gap between edge and entry: for an edge at -6 and an entry at -14 it
    // goes up by 8.
    list.setPosition(list.position() + Vector3{0, edge - last.position().y, 0});
    engine::Visibility v = engine::ProbeScreen(engine);
    // Pixel rows are counted from the bottom, so the rows below this number belong to the bar.
    const int barTop = static_cast<int>(kPhone.height * game::scenes::kListViewBottom);
    // The list runs past the bar, but none of its pixels show over it.
    int reaching = 0;
    for (const engine::ObjectPixels& o : v.objects()) {
        if (o.object->layer != game::scenes::kListLayer)
            continue;
        // Adds one for an object whose box starts below the bar's upper edge.
        reaching += o.y0 < barTop;
        EXPECT_GT(o.visible, 0u) << o.path;
    }
    // Without an object reaching past the edge, the pixel scan below would pass without testing
    // the cut.
    EXPECT_GT(reaching, 0);
    for (int y = 0; y < barTop; ++y)
        for (int x = 0; x < kPhone.width; ++x) {
            // Null where no object was drawn, which is as good as an object of another layer.
            const engine::ObjectPixels* o = v.At(x, y);
            ASSERT_TRUE(!o || o->object->layer != game::scenes::kListLayer)
                << o->path << " at " << x << ", " << y;
        }
}
