#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/components/Light.h"
#include "engine/components/ui/CanvasGroup.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/engine/render/RenderStage.h"
#include "tests/support/Colors.h"

using namespace engine;
using engine_test::Bytes;
using engine_test::Close;
using engine_test::RenderStage;
using engine_test::Rgba;

namespace {

using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;
const Rgba kBack = Bytes(RenderStage::kBackground);

// Pixels of a w x h texture from a function of the texel.
std::shared_ptr<Texture> MakeTexture(int w, int h, Color (*texel)(int, int)) {
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, texel(x, y));
    return t;
}

// Smallest rectangle around the pixels of a colour: {x0, y0, x1, y1}, ends excluded.
std::vector<int> Extent(const RenderStage& s, const Rgba& c) {
    const Texture& f = s.renderer.framebuffer();
    std::vector<int> box{f.width, f.height, 0, 0};
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (s.Pixel(x, y) == c) {
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
                       std::max(box[3], y + 1)};
            }
    return box;
}

}  // namespace

TEST(SoftwareRenderer, NearerQuadHidesFartherWhateverTheOrder) {
    struct Case {
        float redZ, blueZ;
        bool redFirst;
        bool perspective;
        Color expected;
    };
    for (const Case& c : std::vector<Case>{
             {-1, 0, true, false, kRed},
             {-1, 0, false, false, kRed},
             {1, 0, true, false, kBlue},
             {1, 0, false, false, kBlue},
             {-1, 0, false, true, kRed},
             {1, 0, true, true, kBlue},
         }) {
        SCOPED_TRACE(::testing::Message() << "red z " << c.redZ << (c.redFirst ? " first" : "")
                                          << (c.perspective ? " perspective" : ""));
        RenderStage s(40, 40);
        if (c.perspective)
            s.PerspectiveCamera(60);
        else
            s.OrthoCamera();
        auto red = [&] { s.Shape("Red", kRed, {0, 0, c.redZ}); };
        auto blue = [&] { s.Shape("Blue", kBlue, {0, 0, c.blueZ}); };
        if (c.redFirst) {
            red();
            blue();
        } else {
            blue();
            red();
        }
        s.Frame();
        EXPECT_EQ(s.Pixel(20, 20), Bytes(c.expected));
        EXPECT_EQ(s.Pixel(0, 0), kBack);
    }
}

TEST(SoftwareRenderer, QuadLandsOnItsScreenRectangle) {
    // 100 x 200 pixels, both views 10 pixels a unit where the quad is: it covers world
    // x 0..2, y 0..4 in front of the camera, so screen x 50..70, y 100..140.
    for (bool perspective : {false, true}) {
        SCOPED_TRACE(perspective ? "perspective" : "orthographic");
        RenderStage s(100, 200);
        if (perspective)
            s.PerspectiveCamera(90);
        else
            s.OrthoCamera(10);
        s.Shape("Red", kRed, {1, 2, 0}, {2, 4, 1});
        s.Frame();
        EXPECT_EQ(Extent(s, Bytes(kRed)), (std::vector<int>{50, 100, 70, 140}));
        EXPECT_EQ(s.Pixel(49, 120), kBack);
        EXPECT_EQ(s.Pixel(60, 140), kBack);
    }
}

TEST(SoftwareRenderer, QuadThroughTheNearPlaneIsCutThere) {
    // A floor under a perspective camera, reaching from behind the camera into the distance.
    RenderStage s(40, 40);
    s.PerspectiveCamera(90, {0, 1, 0});
    Renderer& floor = s.Shape("Floor", kGreen, {0, 0, 0}, {4, 40, 1});
    floor.transform().setLocalEulerAngles({90, 0, 0});
    s.Frame();
    EXPECT_EQ(s.Pixel(20, 1), Bytes(kGreen));
    EXPECT_EQ(s.Pixel(20, 15), Bytes(kGreen));
    EXPECT_EQ(s.Pixel(20, 30), kBack);
    EXPECT_EQ(s.Pixel(1, 18), kBack);
}

TEST(SoftwareRenderer, TextureTimesColourSampledNearest) {
    // Bottom-left red, bottom-right green, top-left blue, top-right white, rows from the
    // bottom; the quad fills the screen so each texel is a 10 x 10 block.
    auto corners = MakeTexture(4, 4, [](int x, int y) {
        if (y == 0)
            return x == 0 ? Color(1, 0, 0) : (x == 3 ? Color(0, 1, 0) : Color(0.5f, 0.5f, 0.5f));
        if (y == 3)
            return x == 0 ? Color(0, 0, 1) : (x == 3 ? Color(1, 1, 1) : Color(0.5f, 0.5f, 0.5f));
        return Color(0.5f, 0.5f, 0.5f);
    });
    RenderStage s(40, 40);
    s.OrthoCamera(0.5f);
    Renderer& quad = s.Shape("Picture", Color::white(), {0, 0, 0});
    quad.sharedMaterial()->setMainTexture(corners);
    s.Frame();
    EXPECT_EQ(s.Pixel(0, 0), Bytes(kRed));
    EXPECT_EQ(s.Pixel(9, 9), Bytes(kRed));
    EXPECT_EQ(s.Pixel(39, 0), Bytes(kGreen));
    EXPECT_EQ(s.Pixel(0, 39), Bytes(kBlue));
    EXPECT_EQ(s.Pixel(39, 39), Bytes(Color::white()));

    quad.sharedMaterial()->setColor({1, 0.5f, 0, 1});
    s.Frame();
    EXPECT_TRUE(Close(s.Pixel(39, 39), Bytes({1, 0.5f, 0, 1})));
    EXPECT_EQ(s.Pixel(0, 39), Bytes(Color::black()));
}

// Knowing a picture opaque only spares work: tinted, see-through or faded by its group, it draws
// the same pixels as when it is not known.
TEST(SoftwareRenderer, AnOpaquePictureDrawsAsAnyOther) {
    auto stripes = MakeTexture(
        4, 4, [](int x, int y) { return Color(x / 3.0f, y / 3.0f, (x + y) % 2 ? 1.0f : 0.25f); });
    const struct {
        Color colour;
        float fade;
    } cases[] = {{Color::white(), 1},
                 {{1, 0.5f, 0, 1}, 1},
                 {{1, 1, 1, 0.5f}, 1},
                 {{2, 1, 0.5f, 1}, 1},
                 {Color::white(), 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(Bytes(c.colour)) + " faded to " +
                     std::to_string(c.fade));
        RenderStage s(40, 40);
        s.OrthoCamera(1);
        s.Shape("Under", kBlue, {0, 0, 1}, {4, 4, 1});
        GameObject& group = s.Make("Group", nullptr, {0, 0, 0});
        group.AddComponent<ui::CanvasGroup>().alpha = c.fade;
        Renderer& quad = s.Shape("Picture", c.colour, {0.2f, 0.1f, 0}, {1, 1, 1}, Mesh::Quad(),
                                 &group.transform());
        quad.sharedMaterial()->setMainTexture(stripes);
        std::vector<std::vector<std::uint8_t>> frames;
        for (bool opaque : {false, true}) {
            stripes->opaque = opaque;
            s.Frame();
            frames.push_back(s.renderer.framebuffer().pixels);
        }
        EXPECT_TRUE(frames[0] == frames[1]);
        EXPECT_NE(s.Pixel(20, 20), Bytes(kBlue));
    }
}

// A frame keeps the tiles whose draws read what they read before: a picture changed in place,
// by SetPixel or by writing its pixels and calling Changed, is drawn anew, and so is a draw
// whose colour changed.
TEST(SoftwareRenderer, WhatAFrameReadsChangedIsDrawnAgain) {
    auto picture = MakeTexture(1, 1, [](int, int) { return Color(1, 0, 0, 1); });
    RenderStage s(40, 40);
    s.OrthoCamera(1);
    s.Shape("Under", kBlue, {0, 0, 1}, {4, 4, 1});
    Renderer& quad = s.Shape("Picture", Color::white(), {0, 0, 0}, {1, 1, 1}, Mesh::Quad());
    quad.sharedMaterial()->setMainTexture(picture);
    s.Frame();
    ASSERT_EQ(s.Pixel(20, 20), (Rgba{255, 0, 0, 255}));
    picture->SetPixel(0, 0, Color(0, 1, 0, 1));
    s.Frame();
    EXPECT_EQ(s.Pixel(20, 20), (Rgba{0, 255, 0, 255})) << "after SetPixel";
    picture->pixels = {0, 0, 255, 255};
    picture->Changed();
    s.Frame();
    EXPECT_EQ(s.Pixel(20, 20), (Rgba{0, 0, 255, 255})) << "after Changed";
    quad.sharedMaterial()->setColor({0.5f, 0.5f, 0.5f, 1});
    s.Frame();
    EXPECT_NE(s.Pixel(20, 20), (Rgba{0, 0, 255, 255})) << "after a colour change";
    EXPECT_EQ(s.renderer.changed().size(), 1u);
}

TEST(SoftwareRenderer, DecalOverTheBaseTintedByDecalColour) {
    // Left half opaque white, right half clear.
    auto decal = MakeTexture(2, 1, [](int x, int) { return Color(1, 1, 1, x == 0 ? 1.0f : 0); });
    auto halfDecal = MakeTexture(1, 1, [](int, int) { return Color(1, 1, 1, 0.5f); });
    struct Case {
        const char* name;
        std::shared_ptr<Texture> texture;
        bool tinted;
        Rgba left, right;
    };
    for (const Case& c : std::vector<Case>{
             {"tinted", decal, true, Bytes(kGreen), Bytes(kBlue)},
             {"untinted is white", decal, false, Bytes(Color::white()), Bytes(kBlue)},
             {"half alpha", halfDecal, true, Bytes({0, 0.5f, 0.5f, 1}), Bytes({0, 0.5f, 0.5f, 1})},
         }) {
        SCOPED_TRACE(c.name);
        RenderStage s(40, 40);
        s.OrthoCamera(0.5f);
        Material& m = *s.Shape("Shirt", kBlue, {0, 0, 0}).sharedMaterial();
        m.SetTexture("_DecalTex", c.texture);
        if (c.tinted)
            m.SetColor("_DecalColor", kGreen);
        s.Frame();
        EXPECT_TRUE(Close(s.Pixel(5, 20), c.left));
        EXPECT_TRUE(Close(s.Pixel(35, 20), c.right));
    }
}

TEST(SoftwareRenderer, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    struct Case {
        const char* name;
        void (*hide)(Renderer&, GameObject& parent);
    };
    for (const Case& c : std::vector<Case>{
             {"object inactive", [](Renderer&r, GameObject&) { r.gameObject().SetActive(false); }},
             {"parent inactive", [](Renderer&, GameObject&p) { p.SetActive(false); }},
             {"renderer disabled", [](Renderer&r, GameObject&) { r.enabled = false; }},
         }) {
        SCOPED_TRACE(c.name);
        RenderStage s(40, 40);
        s.OrthoCamera();
        GameObject& holder = s.Make("Holder");
        Renderer& r =
            s.Shape("Red", kRed, {0, 0, 0}, {1, 1, 1}, engine::Mesh::Quad(), &holder.transform());
        s.Frame();
        ASSERT_EQ(s.Pixel(20, 20), Bytes(kRed));
        c.hide(r, holder);
        s.Frame();
        EXPECT_EQ(s.Pixel(20, 20), kBack);
    }
}

TEST(SoftwareRenderer, CamerasDrawByDepthEachClearingAsTold) {
    // The later camera sees a large far blue quad, the earlier one a small near red quad, on
    // the same part of the screen. Probes: the centre, where both quads are; a ring only the
    // blue quad covers; a corner that neither covers.
    const Color kEarlyBack{1, 1, 0, 1}, kLateBack{0, 1, 1, 1};
    struct Case {
        Camera::Clear lateClear;
        Color centre, ring, corner;
    };
    for (const Case& c : std::vector<Case>{
             {Camera::Clear::Color, kBlue, kBlue, kLateBack},
             {Camera::Clear::Depth, kBlue, kBlue, kEarlyBack},
             {Camera::Clear::Nothing, kRed, kBlue, kEarlyBack},
         }) {
        SCOPED_TRACE(static_cast<int>(c.lateClear));
        RenderStage s(40, 40);
        // Made first so that only depth puts it last.
        Camera& late = s.OrthoCamera(5, {100, 0, -10});
        late.depth = 1;
        late.clear = c.lateClear;
        late.backgroundColor = kLateBack;
        Camera& early = s.OrthoCamera(5, {0, 0, -10});
        early.depth = -1;
        early.backgroundColor = kEarlyBack;
        s.Shape("Near red", kRed, {0, 0, -5}, {4, 4, 1});
        s.Shape("Far blue", kBlue, {100, 0, 40}, {8, 8, 1});
        s.Frame();
        EXPECT_EQ(s.Pixel(20, 20), Bytes(c.centre));
        EXPECT_EQ(s.Pixel(20, 34), Bytes(c.ring));
        EXPECT_EQ(s.Pixel(1, 1), Bytes(c.corner));
    }
}

TEST(SoftwareRenderer, SeeThroughDrawsFarToNearWithoutSeams) {
    // Made near first: only sorting puts the far one under the near one.
    RenderStage s(40, 40);
    s.OrthoCamera();
    s.Shape("Near", {1, 0, 0, 0.5f}, {0, 0, -1}, {6, 6, 1});
    s.Shape("Far", {0, 0, 1, 0.5f}, {0, 0, 1}, {6, 6, 1});
    s.Frame();
    // Blue half over the grey, then red half over that.
    Color overGrey = Color(0, 0, 1) * 0.5f + Color(0.2f, 0.2f, 0.2f) * 0.5f;
    Color expected = Color(1, 0, 0) * 0.5f + overGrey * 0.5f;
    expected.a = 1;
    Rgba centre = s.Pixel(20, 20);
    EXPECT_TRUE(Close(centre, Bytes(expected)));
    // One blend a pixel everywhere, the triangles' shared diagonal included.
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            ASSERT_EQ(s.Pixel(x, y), centre) << x << ", " << y;
}

TEST(SoftwareRenderer, EachMaterialSlotDrawsOverTheLast) {
    RenderStage s(40, 40);
    s.OrthoCamera();
    Renderer& r = s.Shape("Layered", kRed, {0, 0, 0}, {4, 4, 1});
    auto glaze = std::make_shared<Material>("Glaze");
    glaze->setColor({0, 0, 1, 0.5f});
    r.sharedMaterials.push_back(nullptr);
    r.sharedMaterials.push_back(glaze);
    s.Frame();
    EXPECT_TRUE(Close(s.Pixel(20, 20), Bytes({0.5f, 0, 0.5f, 1})));
}

TEST(SoftwareRenderer, ClosedShapesShowTheirOutside) {
    // A box hides a quad inside it, mirrored or not; a culling mistake draws the back faces,
    // behind the quad.
    for (float mirror : {1.0f, -1.0f}) {
        SCOPED_TRACE(mirror);
        RenderStage s(40, 40);
        s.PerspectiveCamera(60);
        s.Shape("Box", kBlue, {0, 0, 0}, {2 * mirror, 2, 2}, engine::Mesh::Box());
        s.Shape("Inside", kRed, {0, 0, 0.5f}, {1.5f, 1.5f, 1});
        s.Frame();
        EXPECT_EQ(s.Pixel(20, 20), Bytes(kBlue));
    }
    // Round shapes cover their outline: a sphere 1 across, a capsule 1 wide and 2 tall.
    struct Probe {
        engine::MeshPtr mesh;
        float x, y;
        bool covered;
    };
    RenderStage s(80, 80);
    s.OrthoCamera(2);
    s.Shape("Sphere", kGreen, {-1, 0, 0}, {1, 1, 1}, engine::Mesh::Sphere());
    s.Shape("Capsule", kGreen, {1, 0, 0}, {1, 1, 1}, engine::Mesh::Capsule());
    s.Frame();
    for (const Probe& p : std::vector<Probe>{
             {engine::Mesh::Sphere(), -1, 0, true},
             {engine::Mesh::Sphere(), -1.45f, 0, true},
             {engine::Mesh::Sphere(), -1, 0.45f, true},
             {engine::Mesh::Sphere(), -1, 0.6f, false},
             {engine::Mesh::Sphere(), -1.4f, 0.4f, false},
             {engine::Mesh::Capsule(), 1, 0.9f, true},
             {engine::Mesh::Capsule(), 1.45f, 0.4f, true},
             {engine::Mesh::Capsule(), 1, 1.1f, false},
             {engine::Mesh::Capsule(), 1.45f, 0.9f, false},
         }) {
        SCOPED_TRACE(::testing::Message() << p.x << ", " << p.y);
        int px = static_cast<int>((p.x + 2) * 20), py = static_cast<int>((p.y + 2) * 20);
        EXPECT_EQ(s.Pixel(px, py) == Bytes(kGreen), p.covered);
    }
}

TEST(SoftwareRenderer, DrawsAtTheEngineScreenSizeOnEachStep) {
    RenderStage s(30, 50);
    s.OrthoCamera();
    s.Frame();
    EXPECT_EQ(s.renderer.framebuffer().width, 30);
    EXPECT_EQ(s.renderer.framebuffer().height, 50);
    EXPECT_EQ(s.Pixel(29, 49), kBack);
    s.eng.screenWidth = 20;
    s.Frame();
    EXPECT_EQ(s.renderer.framebuffer().width, 20);
    // Without a camera nothing is drawn and the screen is black.
    s.eng.Find("Ortho Camera")->SetActive(false);
    s.Frame();
    EXPECT_EQ(s.Pixel(5, 5), Bytes(Color::black()));
}

TEST(SoftwareRenderer, LeavesTheEngineWhenDestroyed) {
    engine_test::Stage stage;
    {
        SoftwareRenderer r(stage.eng);
        r.Install();
        EXPECT_TRUE(stage.eng.onRender);
    }
    EXPECT_FALSE(stage.eng.onRender);
    stage.eng.Step(stage.kFrame);
}

TEST(SoftwareRenderer, SamePixelsWithAnyNumberOfThreads) {
    // Tall enough for the frame to be shared out; shapes crossing many row bands.
    RenderStage s(64, 256);
    s.PerspectiveCamera(60);
    auto stripes = MakeTexture(3, 5, [](int x, int y) {
        return Color(x / 2.0f, y / 4.0f, 0.5f, (x + y) % 3 ? 1.0f : 0.4f);
    });
    Renderer& back = s.Shape("Back", Color::white(), {0, 0, 4}, {5, 12, 1});
    back.sharedMaterial()->setMainTexture(stripes);
    Renderer& ball =
        s.Shape("Ball", {1, 0.5f, 0, 0.7f}, {0.5f, 1, 0}, {2, 6, 2}, engine::Mesh::Sphere());
    ball.transform().setLocalEulerAngles({0, 0, 30});
    // Lit, so the light between its vertices is blended on every row band too.
    ball.sharedMaterial()->shader = Material::kLitShader;
    s.Make("Sun").AddComponent<Light>().transform().setLocalEulerAngles({30, 60, 0});
    s.Shape("Bar", kBlue, {-0.5f, -1, -1}, {1, 8, 1}, engine::Mesh::Box())
        .transform()
        .setLocalEulerAngles({20, 40, 10});
    std::vector<std::uint8_t> reference;
    for (int threads : {1, 2, 3, 8}) {
        SCOPED_TRACE(threads);
        s.renderer.threads = threads;
        s.Frame();
        if (reference.empty())
            reference = s.renderer.framebuffer().pixels;
        else
            EXPECT_TRUE(s.renderer.framebuffer().pixels == reference);
    }
}
