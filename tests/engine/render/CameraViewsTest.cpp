#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Visibility.h"
#include "tests/engine/render/RenderStage.h"
#include "tests/support/Colors.h"

using namespace engine;
using engine_test::Bytes;
using engine_test::RenderStage;

namespace {

using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;
const engine_test::Rgba kBack = Bytes(RenderStage::kBackground);
constexpr int kUi = 5;

}  // namespace

TEST(CameraViews, ACameraDrawsClearsAndCutsOffInItsRectangle) {
    // A 40 x 40 screen: the first camera fills it with a blue quad; a second camera with a
    // green background in the upper-right quarter sees a red quad bigger than its view.
    RenderStage s(40, 40);
    s.OrthoCamera();
    s.Shape("Blue", kBlue, {0, 0, 0}, {20, 20, 1});
    Camera& corner = s.OrthoCamera(2, {100, 0, -10});
    corner.depth = 1;
    corner.rect = {0.5f, 0.5f, 0.5f, 0.5f};
    corner.backgroundColor = kGreen;
    s.Shape("Red", kRed, {101, 0, 0}, {2, 10, 1});
    s.Frame();
    // The view of x 98..102 maps to columns 20..39, 5 a unit: the red bar is columns 30..39.
    EXPECT_EQ(s.Pixel(10, 10), Bytes(kBlue));
    EXPECT_EQ(s.Pixel(30, 10), Bytes(kBlue));
    EXPECT_EQ(s.Pixel(22, 30), Bytes(kGreen));
    EXPECT_EQ(s.Pixel(29, 30), Bytes(kGreen));
    EXPECT_EQ(s.Pixel(30, 30), Bytes(kRed));
    EXPECT_EQ(s.Pixel(39, 39), Bytes(kRed));
    EXPECT_EQ(s.Pixel(30, 19), Bytes(kBlue));
    Visibility v = s.renderer.Probe();
    const ObjectPixels* red = v.Find("Red");
    ASSERT_TRUE(red);
    // Its bounds run past the rectangle; it shows only inside.
    EXPECT_EQ(std::vector<int>({red->x0, red->y0, red->x1, red->y1}),
              std::vector<int>({30, 5, 40, 55}));
    EXPECT_EQ(red->visible, 10u * 20u);
    EXPECT_EQ(v.Find("Blue")->visible, 40u * 40u - 20u * 20u);
}

TEST(CameraViews, CullingMasksPickLayersAndClonesKeepTheirs) {
    // Two cameras look at the same place: the first draws the default layer, the second,
    // over the left half, only layer 5.
    RenderStage s(40, 40);
    Camera& world = s.OrthoCamera();
    world.cullingMask = 1u << 0;
    Camera& ui = s.OrthoCamera();
    ui.depth = 1;
    ui.clear = Camera::Clear::Nothing;
    ui.cullingMask = 1u << kUi;
    s.Shape("Plain", kBlue, {0, 0, 1}, {8, 8, 1});
    Renderer& tagged = s.Shape("Panel", kRed, {0, 0, 0}, {4, 4, 1});
    tagged.gameObject().layer = kUi;
    // A child does not take its parent's layer; a clone takes its original's.
    s.Shape("Child", kGreen, {0.75f, 0, 0}, {0.25f, 0.25f, 1}, Mesh::Quad(), &tagged.transform());
    GameObject& clone = s.eng.Instantiate(tagged.gameObject());
    clone.transform().setPosition({-3.5f, 0, 0});
    clone.transform().setLocalScale({2, 2, 1});
    EXPECT_EQ(clone.layer, kUi);
    EXPECT_EQ(clone.transform().GetChild(0).gameObject().layer, 0);
    s.Frame();
    EXPECT_EQ(s.Pixel(20, 20), Bytes(kRed));
    EXPECT_EQ(s.Pixel(6, 20), Bytes(kRed));
    // The world camera draws the child, though not its parent.
    EXPECT_EQ(s.Pixel(30, 20), Bytes(kGreen));
    EXPECT_EQ(s.Pixel(34, 20), Bytes(kBlue));
    // Switching layers takes effect at the next frame.
    tagged.gameObject().layer = 0;
    ui.cullingMask = 0;
    s.Frame();
    EXPECT_EQ(s.Pixel(6, 20), Bytes(kBlue));
    EXPECT_EQ(s.Pixel(20, 20), Bytes(kRed));
    EXPECT_EQ(s.Pixel(2, 2), kBack);
}

TEST(CameraViews, ALaterCameraShowsTheEarlierThroughWhatItDrawsSeeThrough) {
    // The first camera fills the screen red. The second clears depth only and, through a wide
    // lens, draws a half-clear blue pane on the right, near but sorted first (it lies farther
    // from the eye), then an opaque green picture behind it over the whole screen. Beside the
    // pane the picture covers the red; behind the pane it fails the depth test and the pane
    // shows the red through it.
    RenderStage s(40, 40);
    s.OrthoCamera();
    s.Shape("Red", kRed, {0, 0, 0}, {20, 20, 1});
    Camera& lens = s.PerspectiveCamera(90, {100, 0, -10});
    lens.depth = 1;
    lens.clear = Camera::Clear::Depth;
    s.Shape("Pane", {0, 0, 1, 0.5f}, {112, 0, 1}, {30, 40, 1});
    auto green = std::make_shared<Texture>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            green->SetPixel(x, y, kGreen);
    green->opaque = true;
    Renderer& picture = s.Shape("Picture", Color::white(), {100, 0, 4}, {60, 60, 1});
    picture.sharedMaterial()->setMainTexture(green);
    s.Frame();
    EXPECT_EQ(s.Pixel(5, 20), Bytes(kGreen));
    EXPECT_TRUE(engine_test::Close(s.Pixel(30, 20), {127, 0, 128, 255}));
    Visibility v = s.renderer.Probe();
    EXPECT_EQ(v.Find("Red")->visible, 0u);
    EXPECT_GT(v.Find("Red")->drawn, 0u) << "covered pixels still count as drawn";
}

TEST(CameraViews, AClearOverAnotherKeepsTheFirstOutsideIt) {
    // Nothing is drawn: the first camera clears the screen grey, a second clears a strip of the
    // right half green from a quarter up to the top (whole bands of rows), and the first's grey
    // stays beside and under it.
    RenderStage s(40, 40);
    s.OrthoCamera();
    Camera& corner = s.OrthoCamera(2, {100, 0, -10});
    corner.depth = 1;
    corner.rect = {0.5f, 0.25f, 0.25f, 0.75f};
    corner.backgroundColor = kGreen;
    s.Frame();
    for (auto [x, y, shown] : {std::tuple{5, 20, kBack},
                               {25, 20, Bytes(kGreen)},
                               {25, 39, Bytes(kGreen)},
                               {35, 20, kBack},
                               {25, 5, kBack}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        EXPECT_EQ(s.Pixel(x, y), shown);
    }
}
