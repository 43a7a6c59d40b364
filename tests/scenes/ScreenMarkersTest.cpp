/*
 * Takes one running wardrobe through a table of choices and checks in screen pixels that each
 * choice brings up a marker around an entry. SetUp starts the scene once; each row pairs a tap
 * sequence with a marker's name, and the loop taps, finds the marker and measures it against its
 * parent. The rows share that scene, so their order matters: the hair colour is tapped in the
 * panel that the hairstyle row leaves open.
 */
#include <functional>
#include <string>

#include "tests/scenes/DrawnWardrobe.h"

using namespace scene_test;

namespace {

class ScreenMarkersTest : public DrawnWardrobe {
  protected:
    void SetUp() override { StartDrawn(); }
    // Taps and lets the list, panel and camera settle.
    void TapAndSettle(const std::string& name) {
        Tap(name);
        Frames(20);
    }
    // Reaches an entry by its place in the panel. The rows call this inside their lambdas, so the
    // name is read when the row runs, not when the table is built.
    std::string PanelEntry(engine::Ref<GameObject> panel, int index) {
        return panel->transform().GetChild(index).gameObject().name();
    }
    static int Area(const PixelRect& r) { return r.width() * r.height(); }
};

}  // namespace

// A marker stands behind its entry and a little larger, so the player sees a frame around the
// chosen entry, and the entry itself stays in view.
TEST_F(ScreenMarkersTest, EveryPlacedMarkerFramesItsEntry) {
    struct Case {
        const char* what;
        std::function<void()> choose;
        const char* marker;
    };
    const Case cases[] = {
        {"hairstyle",
         [&] {
             TapAndSettle("Button_HairAndMakeup");
             TapAndSettle("frizura11_fin_sk");
         },
         "selectorHair"},
        {"hair colour", [&] { TapAndSettle(PanelEntry(c().panels.colorHolder, 2)); },
         "selectorColorHair"},
        {"eyes", [&] { TapAndSettle("_oko02"); }, "selectorOko"},
        {"make-up", [&] { TapAndSettle("sminka03"); }, "selectorSminka"},
        {"top",
         [&] {
             TapAndSettle("Button_Top");
             TapAndSettle("majica12_fin_sk");
         },
         "selectorTop"},
        {"top colour", [&] { TapAndSettle(PanelEntry(c().panels.colorHolderTop, 0)); },
         "selectorColorTop"},
        {"texture thumbnail", [&] { TapAndSettle(PanelEntry(c().panels.colorHolderTop, 1)); },
         "selectorColorTop"},
        {"tights",
         [&] {
             TapAndSettle("Button_Shoes");
             TapAndSettle("Carapa08");
         },
         "selectorCarapa"},
        {"accessory kind",
         [&] {
             TapAndSettle("Button_Accessories");
             TapAndSettle("AccessoriesNaocare");
         },
         "selectorAcc"},
        {"accessory", [&] { TapAndSettle(PanelEntry(c().lists.accScrollerHolder, 2)); },
         "selectorNaocare"},
        {"background",
         [&] {
             TapAndSettle("Button__Next");
             TapAndSettle("Bg06");
         },
         "selectorBg"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        cs.choose();
        GameObject& marker = Active(cs.marker);
        // The entry is found through the hierarchy, as the marker's parent, so the parent must
        // exist before the next line dereferences it. A failed ASSERT ends the whole test, later
        // rows included.
        ASSERT_TRUE(marker.transform().parentPtr());
        GameObject& entry = marker.transform().parentPtr()->gameObject();
        const PixelRect frame = ScreenRect(marker), item = ScreenRect(entry);
        ASSERT_TRUE(Screen().Contains(frame)) << frame;
        EXPECT_TRUE(frame.Contains(item)) << frame << " around " << item;
        // Much of the frame around the entry shows; the marker stands behind the entry, so it
        // hides nothing of it.
        const int around = VisiblePixels(marker) - VisiblePixelsWithin(marker, item);
        // A frame of 100 by 100 around an entry of 80 by 80 leaves a rim of 3600 pixels, of which
        // more than 1200 must show.
        EXPECT_GT(around, (Area(frame) - Area(item)) / 3) << entry.name();
        EXPECT_GT(marker.transform().position().z, entry.transform().position().z);
    }
}
