/*
 * Times the software renderer on a scene built in code: whole frames at two sizes and thread
 * settings, reading the screen back, and reading plus PNG encoding. The scene object owns the
 * engine and the renderer, builds its content through the engine's scene registration and steps
 * once; after that nothing moves. The frame benchmark therefore throws away the kept tiles before
 * each render, while the two reading benchmarks render once before their loops. Textures come from
 * formulas, so runs draw the same content.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/components/Camera.h"
#include "engine/components/Renderer.h"
#include "engine/components/TextMesh.h"
#include "engine/core/Engine.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/resources/ImageCodec.h"

using namespace engine;

namespace {

// A stand-in for the wardrobe: a perspective doll of round parts before a textured backdrop,
// and an interface camera over it with a grid of framed thumbnails (some scrolled out of view),
// buttons and labels. About 300 renderers.
class WardrobeStandIn {
  public:
    // The registered builder holds this object's address, so the object must not be copied or
    // moved while the engine may still call it.
    WardrobeStandIn(int width, int height) {
        engine_.screenWidth = width;
        engine_.screenHeight = height;
        engine_.RegisterScene(0, "Bench", [this](Scene& scene) { Build(scene); });
        engine_.LoadScene(0);
        engine_.Step(1.0f / 30);
    }
    SoftwareRenderer& renderer() { return renderer_; }

  private:
    // Creates through scene_, so Build must have set it. The material is shared, not copied by
    // this function: objects given the same pointer use one material.
    Renderer& Shape(const std::string& name, engine::MeshPtr mesh, const Vector3& at,
                    const Vector3& scale, MaterialPtr material) {
        GameObject& go = scene_->CreateObject(name);
        go.transform().setLocalPosition(at);
        go.transform().setLocalScale(scale);
        auto& r = go.AddComponent<Renderer>();
        r.mesh = mesh;
        r.setSharedMaterial(std::move(material));
        return r;
    }
    // Makes a new material at each call, so the buttons have one each while the thumbnail frames
    // share a single one made before their loop.
    static MaterialPtr Plain(const Color& c) {
        auto m = std::make_shared<Material>("Plain");
        m->setColor(c);
        return m;
    }
    // The same size and seed give the same texture. With cutOut, an eighth of the size is fully
    // clear on the left, the right and the first rows: for 64 pixels, x below 8, x from 56 and y
    // below 8.
    static std::shared_ptr<Texture> Pattern(int size, int seed, bool cutOut) {
        auto t = std::make_shared<Texture>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                bool edge = cutOut && (x < size / 8 || y < size / 8 || x >= size - size / 8);
                float a = edge ? 0.0f : 1.0f;
                // Red and green are ramps that wrap at the size: for size 64, seed 10 and x = 1,
                // red is (7 + 310) % 64 = 61, stored as 61 / 64. Blue is a checkerboard of 8-pixel
                // squares, swapped between odd and even seeds.
                t->SetPixel(x, y,
                            {static_cast<float>((x * 7 + seed * 31) % size) / size,
                             static_cast<float>((y * 5 + seed * 17) % size) / size,
                             ((x / 8 + y / 8 + seed) % 2) ? 0.9f : 0.3f, a});
            }
        return t;
    }

    void Build(Scene& scene) {
        scene_ = &scene;
        Camera& doll = scene.CreateObject("Doll Camera").AddComponent<Camera>();
        doll.transform().setLocalPosition({0, 1, -6});
        doll.fieldOfView = 40;
        Camera& ui = scene.CreateObject("Interface Camera").AddComponent<Camera>();
        // The interface stands 1000 units to the side, so neither camera has the other's objects
        // in view.
        ui.transform().setLocalPosition({1000, 0, -10});
        ui.orthographic = true;
        ui.orthographicSize = 8;
        ui.depth = 1;
        // Clearing only depth keeps the doll's colours on screen while its depths can no longer
        // hide the interface.
        ui.clear = Camera::Clear::Depth;

        auto backdrop = std::make_shared<Material>("Backdrop");
        backdrop->setMainTexture(Pattern(256, 1, false));
        Shape("Backdrop", engine::Mesh::Quad(), {0, 1, 10}, {12, 20, 1}, backdrop);

        // The doll: head, torso, limbs, and clothes over them.
        auto skin = Plain({1, 0.8f, 0.7f, 1});
        auto cloth = std::make_shared<Material>("Cloth");
        cloth->setMainTexture(Pattern(128, 2, false));
        // The decal's clear edges let the cloth show around it, so these pixels exercise the
        // mixing of both textures.
        cloth->SetTexture("_DecalTex", Pattern(64, 3, true));
        cloth->SetColor("_DecalColor", {0.9f, 0.2f, 0.4f, 1});
        Shape("Head", engine::Mesh::Sphere(), {0, 3, 0}, {0.9f, 1.1f, 0.9f}, skin);
        Shape("Torso", engine::Mesh::Capsule(), {0, 1.4f, 0}, {1.1f, 0.9f, 0.6f}, cloth);
        // The sign mirrors each part in x: the arms stand at -0.8 and 0.8.
        for (int side : {-1, 1}) {
            Shape("Arm", engine::Mesh::Capsule(), {0.8f * side, 1.4f, 0}, {0.3f, 0.8f, 0.3f}, skin);
            Shape("Leg", engine::Mesh::Capsule(), {0.3f * side, -0.6f, 0}, {0.4f, 1.1f, 0.4f},
                  skin);
            Shape("Shoe", engine::Mesh::Box(), {0.3f * side, -1.8f, -0.1f}, {0.4f, 0.25f, 0.6f},
                  Plain({0.2f, 0.1f, 0.1f, 1}));
            Shape("Eye", engine::Mesh::Sphere(), {0.2f * side, 3.1f, -0.4f}, {0.15f, 0.15f, 0.1f},
                  Plain({0.1f, 0.3f, 0.8f, 1}));
        }
        auto hair = std::make_shared<Material>("Hair");
        hair->setMainTexture(Pattern(128, 4, true));
        // The quad lies in front of the head, nearer the camera at z = -6, and its clear edges
        // leave the head visible behind.
        Shape("Hair", engine::Mesh::Quad(), {0, 3.3f, -0.5f}, {1.4f, 1.2f, 1}, hair);

        // The interface: a strip of framed thumbnails, the lower rows scrolled out of view.
        std::shared_ptr<Texture> thumbs[8];
        // Eight textures serve all 23 * 6 = 138 items, so the renderer meets the same texture
        // under many materials.
        for (int i = 0; i < 8; ++i)
            thumbs[i] = Pattern(64, 10 + i, true);
        auto frame = Plain({1, 1, 1, 0.85f});
        int made = 0;
        for (int row = 0; row < 23; ++row)
            for (int col = 0; col < 6; ++col) {
                // Columns run from 996.25 to 1003.75, centred on the camera. Rows start at y = -7
                // and the last reaches -7 + 1.5 * 22 = 26, far out of view, which leaves the
                // renderer objects to reject.
                Vector3 at{1000 - 3.75f + 1.5f * col, -7.0f + 1.5f * row, 0};
                Shape("Frame", engine::Mesh::Quad(), at, {1.4f, 1.4f, 1}, frame);
                auto pic = std::make_shared<Material>("Item");
                pic->setMainTexture(thumbs[made++ % 8]);
                // A tenth of a unit nearer the camera, so the picture passes the depth test over
                // its frame.
                Shape("Item", engine::Mesh::Quad(), at + Vector3{0, 0, -0.1f}, {1.2f, 1.2f, 1},
                      pic);
            }
        // Integer division makes two rows of eight: button 8 returns to the first column at y =
        // 6.5 + 1.1 = 7.6.
        for (int i = 0; i < 16; ++i)
            Shape("Button", engine::Mesh::Box(),
                  {1000 - 4 + (i % 8) * 1.1f, 6.5f + (i / 8) * 1.1f, 0}, {1, 1, 0.2f},
                  Plain({0.3f, 0.6f, 0.9f, 1}));
        for (int i = 0; i < 4; ++i) {
            GameObject& label = scene.CreateObject("Coins");
            label.transform().setLocalPosition({1000 - 3 + 2.0f * i, 5.4f, -1});
            auto& text = label.AddComponent<TextMesh>();
            text.text = "12345";
            text.characterSize = 0.5f;
        }
    }

    // Members are built in this order and destroyed in reverse; renderer_ is constructed from
    // engine_, so it must stay below it.
    Engine engine_;
    Scene* scene_ = nullptr;
    SoftwareRenderer renderer_{engine_};
};

// Screen width, height, and threads (0: the renderer's own choice).
void BM_RenderWardrobeFrame(benchmark::State& state) {
    WardrobeStandIn scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    scene.renderer().threads = static_cast<int>(state.range(2));
    for (auto _ : state) {
        // The same frame again would keep every tile.
        scene.renderer().RedrawAll();
        scene.renderer().Render();
        // Makes the compiler treat the picture as used, so the work cannot be dropped.
        benchmark::DoNotOptimize(scene.renderer().framebuffer().pixels.data());
    }
}
// Wall time is reported because CPU time counts the benchmark's own thread by default and would
// miss work done on the renderer's other threads.
BENCHMARK(BM_RenderWardrobeFrame)
    ->ArgNames({"width", "height", "threads"})
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The picture is drawn once outside the loop, so only the read is timed, including the new
// texture's memory: 1080 * 1920 * 4 = 8294400 bytes.
void BM_ReadPixels(benchmark::State& state) {
    WardrobeStandIn scene(1080, 1920);
    scene.renderer().Render();
    for (auto _ : state) {
        Texture shot = ReadPixels(scene.renderer(), 0, 0, 1080, 1920);
        benchmark::DoNotOptimize(shot.pixels.data());
    }
}
BENCHMARK(BM_ReadPixels)->Unit(benchmark::kMillisecond);

// Reads the same area as BM_ReadPixels, so the difference between the two times is roughly the
// cost of encoding.
void BM_ReadPixelsAndEncodePng(benchmark::State& state) {
    WardrobeStandIn scene(1080, 1920);
    scene.renderer().Render();
    for (auto _ : state) {
        Texture shot = ReadPixels(scene.renderer(), 0, 0, 1080, 1920);
        std::vector<std::uint8_t> png = EncodePng(shot);
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_ReadPixelsAndEncodePng)->Unit(benchmark::kMillisecond);

}  // namespace
