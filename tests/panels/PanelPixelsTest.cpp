// What the entries of a built colour panel show on the screen.
#include <set>
#include <string>
#include <tuple>

#include "engine/render/SoftwareRenderer.h"
#include "tests/panels/PanelFixture.h"
#include "tests/support/Phone.h"

using namespace panels_test;
using game::ItemKind::Pants;
using game::ItemKind::Top;

using game::ItemKind;
using testing_support::kPhone;

namespace {

using Rgba = std::tuple<int, int, int, int>;

// Every texel of a picture, as the renderer draws it over white.
std::set<Rgba> Texels(const engine::Texture& t) {
    std::set<Rgba> out;
    for (size_t i = 0; i + 3 < t.pixels.size(); i += 4)
        out.insert({t.pixels[i], t.pixels[i + 1], t.pixels[i + 2], t.pixels[i + 3]});
    return out;
}

class PanelPixelsTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        engine.screenWidth = kPhone.width;
        engine.screenHeight = kPhone.height;
        // Only the colour panel in its column.
        c().panels.makeupHolder->SetActive(false);
    }
    // Builds the garment's panel and shows it as a tap on the garment does.
    Transform& Build(game::ItemKind kind, const std::string& builder, const std::string& item) {
        Wear(kind, item);
        c().panels.BuildColorPanel(builder);
        Transform& panel = Panel(kind);
        panel.gameObject().SetActive(true);
        rest_ = panel.position();
        return panel;
    }
    // Scrolls the panel so that entry i stands where its first entry stood after the build.
    void Bring(Transform& panel, int i) {
        const float dy = panel.GetChild(0).position().y - panel.GetChild(i).position().y;
        panel.setPosition(rest_ + engine::Vector3{0, dy, 0});
    }
    engine::Vector3 rest_;
    // Draws the screen: what shows at the middle of the entry and on its frame.
    struct Seen {
        bool shown = false;
        Rgba middle, frame;
    };
    Seen Look(Transform& entry) {
        engine::SoftwareRenderer renderer(engine);
        renderer.Render();
        engine::Visibility v = renderer.Probe();
        const engine::ObjectPixels* o = v.Of(entry.gameObject());
        if (!o)
            return {};
        const int x = (o->x0 + o->x1) / 2, y = (o->y0 + o->y1) / 2;
        auto at = [&](int px, int py) {
            const auto& f = renderer.framebuffer();
            const std::uint8_t* p = &f.pixels[(static_cast<size_t>(py) * f.width + px) * 4];
            return Rgba{p[0], p[1], p[2], p[3]};
        };
        EXPECT_EQ(v.At(x, y), o) << entry.name() << " is covered at its middle";
        // The frame is an eighth of the width on each side.
        return {o->visible > 0, at(x, y), at(o->x0 + 3, y)};
    }
    static Rgba Bytes(const Color& c) {
        engine::Texture t(1, 1);
        t.SetPixel(0, 0, c);
        return {t.pixels[0], t.pixels[1], t.pixels[2], t.pixels[3]};
    }
    static std::set<Rgba> PictureOf(Transform& entry, size_t slot) {
        auto r = entry.gameObject().GetComponent<engine::Renderer>();
        engine::TexturePtr t = r->sharedMaterials.at(slot)->mainTexture();
        return t ? Texels(*t) : std::set<Rgba>{};
    }
};

}  // namespace

TEST_F(PanelPixelsTest, ColourCubesShowTheirColourInAWhiteFrame) {
    // The top's panel: cube 0, 25 thumbnails, then the standard cubes from entry 26.
    Transform& panel = Build(ItemKind::Top, "majica13odabrana", "majica13_fin_sk");
    for (int i : {26, 30, 32, 42}) {
        Transform& cube = panel.GetChild(i);
        SCOPED_TRACE(cube.name());
        Bring(panel, i);
        Seen seen = Look(cube);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.middle, Bytes(EntryColour(cube)));
        EXPECT_EQ(seen.frame, Bytes(Color::white()));
    }
}

TEST_F(PanelPixelsTest, ThumbnailsShowTheirPictureThenTheirPreview) {
    // Beside a one-material top the preview replaces the picture a frame after the build.
    Transform& top = Build(ItemKind::Top, "majica13odabrana", "majica13_fin_sk");
    Transform& thumb = top.GetChild(1);
    Bring(top, 1);
    const std::set<Rgba> picture = PictureOf(thumb, 0);
    ASSERT_FALSE(picture.empty());
    Seen before = Look(thumb);
    ASSERT_TRUE(before.shown);
    EXPECT_TRUE(picture.count(before.middle)) << thumb.name();
    EXPECT_EQ(before.frame, Bytes(Color::white()));
    Frames(1);
    const std::set<Rgba> preview = PictureOf(thumb, 0);
    ASSERT_NE(preview, picture);
    Seen after = Look(thumb);
    EXPECT_TRUE(preview.count(after.middle)) << thumb.name();
    EXPECT_EQ(after.frame, Bytes(Color::white()));

    // Beside a two-material pair of trousers the preview comes at once, on the frame, and the
    // picture stays in the middle.
    Transform& pants = Build(ItemKind::Pants, "pantalone12odabrane", "pantalone12_fin_sk");
    Transform& shared = pants.GetChild(1);
    ASSERT_EQ(shared.name().rfind("TeksturaA", 0), 0u) << shared.name();
    Bring(pants, 1);
    Seen both = Look(shared);
    ASSERT_TRUE(both.shown);
    EXPECT_TRUE(PictureOf(shared, 0).count(both.middle));
    const std::set<Rgba> framePreview = PictureOf(shared, 1);
    EXPECT_TRUE(framePreview.count(both.frame)) << shared.name();
    EXPECT_FALSE(Errors());
}

TEST_F(PanelPixelsTest, AWhiteCubeWearsAGreyFrameThatSetsItOffThePanel) {
    Transform& panel = Build(ItemKind::Top, "majica13odabrana", "majica13_fin_sk");
    int white = -1;
    for (int i = 0; i < static_cast<int>(panel.childCount()) && white < 0; ++i)
        if (panel.GetChild(i).name().find(" Color") != std::string::npos &&
            EntryColour(panel.GetChild(i)) == Color::white())
            white = i;
    ASSERT_GE(white, 0);
    Transform& cube = panel.GetChild(white);
    Bring(panel, white);
    Seen seen = Look(cube);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.middle, Bytes(Color::white()));
    const auto [r, g, b, a] = seen.frame;
    EXPECT_LT(r + g + b, 3 * 200) << cube.name();
}
