#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/components/Light.h"
#include "engine/components/TextMesh.h"
#include "engine/resources/Resources.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/engine/render/RenderStage.h"

using namespace engine;
using engine_test::Bytes;
using engine_test::Close;
using engine_test::RenderStage;

namespace {

const Color kGrey{0.5f, 0.5f, 0.5f, 1};

// A 40 x 40 screen looking along +z, with the ambient light at 0.2 and one light of
// intensity 0.6 that the cases turn.
struct LitStage : RenderStage {
    LitStage() : RenderStage(40, 40) {
        OrthoCamera();
        eng.activeScene()->ambientLight = {0.2f, 0.2f, 0.2f, 1};
        light = &Make("Sun").AddComponent<Light>();
        light->intensity = 0.6f;
    }
    // The light shines along its +z, turned by these angles.
    void Aim(const Vector3& euler) { light->transform().setLocalEulerAngles(euler); }
    Renderer& Lit(const std::string& name, const Color& c, const Vector3& at,
                  const Vector3& scale = {1, 1, 1}, MeshPtr mesh = Mesh::Quad()) {
        Renderer& r = Shape(name, c, at, scale, std::move(mesh));
        r.sharedMaterial()->shader = Material::kLitShader;
        return r;
    }
    Light* light = nullptr;
};

}  // namespace

TEST(Lighting, LitMaterialsTakeAmbientPlusTheLightTheyFace) {
    // A quad faces the camera (-z); the light shines along +z turned about y, so it falls on
    // the quad at that angle.
    struct Case {
        const char* what;
        Vector3 euler;
        bool lit;
        float expected;
    };
    const Case cases[] = {
        {"head on", {0, 0, 0}, true, 0.5f * (0.2f + 0.6f)},
        {"at 60 degrees", {0, 60, 0}, true, 0.5f * (0.2f + 0.3f)},
        {"from behind", {0, 180, 0}, true, 0.5f * 0.2f},
        {"grazing", {0, 90, 0}, true, 0.5f * 0.2f},
        {"unlit material", {0, 180, 0}, false, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LitStage s;
        s.Aim(c.euler);
        Renderer& r = s.Shape("Quad", kGrey, {0, 0, 0}, {4, 4, 1});
        if (c.lit)
            r.sharedMaterial()->shader = Material::kLitShader;
        s.Frame();
        EXPECT_TRUE(Close(s.Pixel(20, 20), Bytes({c.expected, c.expected, c.expected, 1})));
    }
}

TEST(Lighting, LightColourTexturesAndTextsCombine) {
    LitStage s;
    s.light->color = {1, 0.5f, 0, 1};
    s.light->intensity = 1;
    Renderer& r = s.Lit("Textured", Color::white(), {-2, 0, 0}, {4, 8, 1});
    auto texture = std::make_shared<Texture>(1, 1);
    texture->SetPixel(0, 0, {0.5f, 1, 1, 1});
    r.sharedMaterial()->setMainTexture(texture);
    // A text beside it is never lit.
    GameObject& label = s.Make("Label", nullptr, {2.5f, 0, 0});
    auto& text = label.AddComponent<TextMesh>();
    text.text = "I";
    text.characterSize = 8;
    text.color = kGrey;
    s.Frame();
    // Texel (0.5, 1, 1) times ambient 0.2 plus the orange light.
    EXPECT_TRUE(Close(s.Pixel(12, 20), Bytes({0.5f * 1.2f, 0.7f, 0.2f, 1})));
    EXPECT_EQ(s.Pixel(30, 20), Bytes(kGrey));
}

TEST(Lighting, RoundShapesShadeAcrossTheirNormals) {
    // A ball 24 pixels across lit from the left: bright on its left, less so towards the
    // middle, only ambient on its right.
    {
        LitStage s;
        s.Aim({0, 90, 0});  // shining along +x
        s.light->intensity = 0.8f;
        s.Lit("Ball", Color::white(), {0, 0, 0}, {6, 6, 6}, Mesh::Sphere());
        s.Frame();
        int left = s.Pixel(9, 20).r, between = s.Pixel(14, 20).r;
        EXPECT_GT(left, 180);
        EXPECT_GT(between, 100);
        EXPECT_LT(between, left - 30);
        EXPECT_TRUE(Close(s.Pixel(31, 20), Bytes({0.2f, 0.2f, 0.2f, 1})));
    }
    // Squashed flat towards a light straight ahead, it faces the light nearly everywhere:
    // normals follow the shape, not the stretch, so even near its rim it is bright.
    {
        LitStage s;
        s.light->intensity = 0.8f;
        s.Lit("Disc", Color::white(), {0, 0, 0}, {6, 6, 0.5f}, Mesh::Sphere());
        s.Frame();
        EXPECT_GT(s.Pixel(9, 20).r, 230);
        EXPECT_GT(s.Pixel(20, 30).r, 230);
    }
}

TEST(Lighting, OnlyEnabledLightsOnActiveObjectsShine) {
    LitStage s;
    s.Lit("Quad", Color::white(), {0, 0, 0}, {4, 4, 1});
    s.Frame();
    EXPECT_TRUE(Close(s.Pixel(20, 20), Bytes({0.8f, 0.8f, 0.8f, 1})));
    s.light->enabled = false;
    s.Frame();
    EXPECT_TRUE(Close(s.Pixel(20, 20), Bytes({0.2f, 0.2f, 0.2f, 1})));
    s.light->enabled = true;
    s.light->gameObject().SetActive(false);
    s.Frame();
    EXPECT_TRUE(Close(s.Pixel(20, 20), Bytes({0.2f, 0.2f, 0.2f, 1})));
}

TEST(Lighting, MaterialFilesNameTheirShader) {
    engine::test::TempDir dir;
    engine::test::TempDir::Write(dir / "Skin.mat",
                                 R"({"shader": "Standard", "color": [1, 1, 1, 1]})");
    engine::test::TempDir::Write(dir / "Icon.mat", R"({"color": [1, 1, 1, 1]})");
    engine_test::Stage stage;
    stage.eng.resources.setRoot(dir.path().string());
    auto skin = Resources::Load<Material>("Skin");
    auto icon = Resources::Load<Material>("Icon");
    ASSERT_TRUE(skin && icon);
    EXPECT_TRUE(skin->lit());
    EXPECT_EQ(icon->shader, Material::kUnlitShader);
    EXPECT_FALSE(icon->lit());
    // A renderer's own copy keeps it.
    Renderer& r = stage.Make("Body").AddComponent<Renderer>();
    r.setSharedMaterial(skin);
    EXPECT_TRUE(r.material()->lit());
}
