// A fixed scene drawn and compared with the picture stored when it was first drawn, pixel for
// pixel: work on speed (placement of objects in their parents, the frame loop, the picture
// codec) must not move a pixel. A deliberate change of the look is stored again by running the
// test with DRESSUP_WRITE_REFERENCES=1 and looking at the new picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/resources/ImageCodec.h"
#include "tests/engine/render/RenderStage.h"
#include "tests/support/SourcePaths.h"

using namespace engine;
using engine_test::RenderStage;

namespace {

const std::string kReference = testing_support::kRenderReferences + "/fixed-scene.png";

std::shared_ptr<Texture> Checks(int size, bool cutOut) {
    auto t = std::make_shared<Texture>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool odd = (x / 4 + y / 4) % 2;
            const bool hole =
                cutOut &&
                (x - size / 2) * (x - size / 2) + (y - size / 2) * (y - size / 2) < size * size / 9;
            t->SetPixel(x, y,
                        {odd ? 0.9f : 0.2f, static_cast<float>(x) / size,
                         static_cast<float>(y) / size, hole ? 0.0f : 1.0f});
        }
    return t;
}

// A perspective view of a nested rig: a turned, squashed root, a mirrored and tilted arm,
// shapes made as roots and given to parents keeping their place, one taken out again; then
// the root turns between two frames, so what is drawn last shows the placements as they are
// after the move. Before it, an interface camera's textured, cut-out and see-through quads.
struct FixedScene : RenderStage {
    FixedScene() : RenderStage(160, 120) {
        Camera& cam = PerspectiveCamera(50, {0, 1, -9});
        cam.transform().setLocalEulerAngles({8, 0, 0});
        Transform& rig = Make("Rig", nullptr, {0, 0, 0}).transform();
        rig.setLocalEulerAngles({0, 30, 10});
        rig.setLocalScale({1.5f, 0.8f, 1});
        Transform& arm = Make("Arm", &rig, {1, 0.5f, 0}).transform();
        arm.setLocalEulerAngles({0, 0, 40});
        arm.setLocalScale({-1, 1, 1.2f});
        Shape("Body", {0.9f, 0.5f, 0.3f, 1}, {0, 0, 0}, {1, 2, 1}, Mesh::Capsule(), &rig);
        Shape("Hand", {0.3f, 0.7f, 0.9f, 1}, {0.8f, 0, 0}, {0.6f, 0.6f, 0.6f}, Mesh::Sphere(),
              &arm);
        Renderer& box = Shape("Box", {1, 1, 1, 1}, {-2, 1.5f, 1}, {0.8f, 0.5f, 1.5f}, Mesh::Box());
        box.transform().setLocalEulerAngles({20, 45, 0});
        box.sharedMaterial()->setMainTexture(Checks(16, false));
        box.transform().SetParent(&arm);
        Renderer& loose = Shape("Loose", {0.2f, 0.9f, 0.3f, 1}, {0.5f, -1.5f, 0},
                                {0.7f, 0.7f, 0.7f}, Mesh::Box(), &arm);
        loose.transform().SetParent(nullptr);
        Renderer& sign = Shape("Sign", {1, 0.9f, 0.8f, 1}, {2.5f, 2, 2}, {2, 2, 1});
        sign.sharedMaterial()->setMainTexture(Checks(32, true));
        sign.transform().SetParent(&rig);

        Camera& ui = OrthoCamera(4, {100, 0, -10});
        ui.depth = 1;
        ui.clear = Camera::Clear::Depth;
        Transform& bar = Make("Bar", nullptr, {100, -3, 0}).transform();
        bar.setLocalScale({2, 1, 1});
        Renderer& tile =
            Shape("Tile", {1, 1, 1, 1}, {-1, 0, 0}, {0.8f, 0.8f, 1}, Mesh::Quad(), &bar);
        tile.sharedMaterial()->setMainTexture(Checks(8, true));
        Shape("Glass", {0.2f, 0.4f, 1, 0.5f}, {0.6f, 0.2f, -1}, {1, 1.5f, 1}, Mesh::Quad(), &bar);
        Frame();
        rig.Rotate({0, -50, 0});
        arm.setLocalPosition({1.2f, 0.2f, -0.3f});
        Frame();
    }
};

TEST(FixedScene, DrawsAsItsStoredPicture) {
    FixedScene s;
    const Texture& drawn = s.renderer.framebuffer();
    if (std::getenv("DRESSUP_WRITE_REFERENCES")) {
        std::ofstream out(kReference, std::ios::binary);
        const std::vector<std::uint8_t> png = EncodePng(drawn);
        out.write(reinterpret_cast<const char*>(png.data()),
                  static_cast<std::streamsize>(png.size()));
        GTEST_SKIP() << "stored " << kReference;
    }
    std::optional<Texture> stored = DecodeImageFile(kReference);
    ASSERT_TRUE(stored) << kReference;
    ASSERT_EQ(stored->width, drawn.width);
    ASSERT_EQ(stored->height, drawn.height);
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < drawn.pixels.size(); i += 4)
        if (!std::equal(&drawn.pixels[i], &drawn.pixels[i] + 4, &stored->pixels[i]) && !differing++)
            first = i / 4;
    EXPECT_EQ(differing, 0u) << "first at x " << first % drawn.width << ", y "
                             << first / drawn.width;
    // Not a blank picture: the rig, the tile and the glass are all there.
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i < drawn.pixels.size(); i += 4) {
        std::uint32_t rgba = 0;
        std::memcpy(&rgba, &drawn.pixels[i], 4);
        colours.insert(rgba);
    }
    EXPECT_GT(colours.size(), 50u);
}

}  // namespace
