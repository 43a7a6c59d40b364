/*
 * Draws small scenes into memory and reads single pixels back, so that render tests can compare
 * colours. A test builds the stage, adds a camera and shapes, calls Frame and then Pixel; a later
 * change to the scene shows only after another Frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/components/Camera.h"
#include "engine/components/Renderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/engine/components/Stage.h"

namespace engine_test {

// One framebuffer pixel as bytes.
struct Rgba {
    // Ints rather than bytes, so that a stream prints numbers instead of characters.
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Rgba& p) {
        return o << "rgba(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
    }
};

// The bytes a colour is stored as.
inline Rgba Bytes(const engine::Color& c) {
    // Storing through a Texture gives the expected colour the engine's own rounding.
    engine::Texture t(1, 1);
    t.SetPixel(0, 0, c);
    return {t.pixels[0], t.pixels[1], t.pixels[2], t.pixels[3]};
}

// Blends round once per step; a byte either way is the same colour.
inline ::testing::AssertionResult Close(const Rgba& actual, const Rgba& expected) {
    if (std::abs(actual.r - expected.r) <= 1 && std::abs(actual.g - expected.g) <= 1 &&
        std::abs(actual.b - expected.b) <= 1 && std::abs(actual.a - expected.a) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// A stage with a small screen drawn by the software renderer at every frame.
struct RenderStage : Stage {
    static constexpr engine::Color kBackground{0.2f, 0.2f, 0.2f, 1};

    RenderStage(int width, int height) {
        eng.screenWidth = width;
        eng.screenHeight = height;
        renderer.Install();
    }

    // A camera at (0, 0, -10) looking along +z.
    engine::Camera& OrthoCamera(float size = 5, const engine::Vector3& at = {0, 0, -10}) {
        engine::Camera& cam = Make("Ortho Camera", nullptr, at).AddComponent<engine::Camera>();
        cam.orthographic = true;
        // Half the view's height: 5 on a screen 40 pixels tall shows 10 units, 4 pixels each.
        cam.orthographicSize = size;
        cam.backgroundColor = kBackground;
        return cam;
    }
    engine::Camera& PerspectiveCamera(float fieldOfView, const engine::Vector3& at = {0, 0, -10}) {
        engine::Camera& cam = Make("Camera", nullptr, at).AddComponent<engine::Camera>();
        // The vertical angle: 90 degrees sees 20 units at distance 10, so 200 rows give 10 pixels
        // a unit there.
        cam.fieldOfView = fieldOfView;
        cam.backgroundColor = kBackground;
        return cam;
    }
    engine::Renderer& Shape(const std::string& name, const engine::Color& color,
                            const engine::Vector3& at, const engine::Vector3& scale = {1, 1, 1},
                            engine::MeshPtr mesh = engine::Mesh::Quad(),
                            engine::Transform* parent = nullptr) {
        engine::GameObject& go = Make(name, parent, at);
        go.transform().setLocalScale(scale);
        engine::Renderer& r = go.AddComponent<engine::Renderer>();
        r.mesh = mesh;
        // Each shape gets its own material, so a test can change one shape's colour or shader
        // alone.
        auto m = std::make_shared<engine::Material>(name);
        m->setColor(color);
        r.setSharedMaterial(m);
        return r;
    }

    // One engine step also draws, because the constructor installed the renderer.
    void Frame() { eng.Step(kFrame); }
    Rgba Pixel(int x, int y) const {
        const engine::Texture& f = renderer.framebuffer();
        // A probe off the screen fails the test without stopping it, so the clamps then move it to
        // the nearest edge pixel.
        EXPECT_TRUE(x >= 0 && y >= 0 && x < f.width && y < f.height) << x << ", " << y;
        x = std::clamp(x, 0, f.width - 1);
        y = std::clamp(y, 0, f.height - 1);
        const std::uint8_t* p = &f.pixels[(static_cast<size_t>(y) * f.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    // A member of the derived struct, so it is built after eng and destroyed before it.
    engine::SoftwareRenderer renderer{eng};
};

}  // namespace engine_test
