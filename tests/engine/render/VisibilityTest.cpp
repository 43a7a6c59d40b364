/*
 * Draws small scenes and checks the per-object record the renderer gives afterwards: the rectangle
 * an object spans, how many pixels it drew and how many of them still show in the final image. The
 * scenes are set up first and the frame is drawn next, since the probe describes the frame last
 * drawn. Expected numbers follow from the screen scale, so changing the default orthographic view
 * or a quad's size moves them. The later tests cover thread counts and the JSON form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/components/TextMesh.h"
#include "engine/render/Visibility.h"
#include "engine/text/BitmapFont.h"
#include "tests/engine/render/RenderStage.h"
#include "tests/support/Colors.h"

using namespace engine;
using engine_test::RenderStage;

namespace {

using testing_support::kBlue;
using testing_support::kRed;

// A 40 x 40 screen at 4 pixels a unit, the origin at pixel (20, 20).
struct ProbeStage : RenderStage {
    ProbeStage() : RenderStage(40, 40) { OrthoCamera(); }
    // Changes to the scene must come before this call, which draws one frame and then probes it.
    Visibility Drawn() {
        Frame();
        return renderer.Probe();
    }
};

// The upper ends are excluded, so x1 - x0 is the width in pixels: 12 to 28 is 16 columns.
std::vector<int> Edges(const ObjectPixels& o) {
    return {o.x0, o.y0, o.x1, o.y1};
}

}  // namespace

TEST(Visibility, CountsWhatEachObjectCoversAndShows) {
    ProbeStage s;
    // A far 4 x 4 unit blue square, its right half under a near red 2 x 6 unit bar.
    s.Shape("Far", kBlue, {0, 0, 1}, {4, 4, 1});
    s.Shape("Near", kRed, {2, 0, 0}, {2, 6, 1});
    Visibility v = s.Drawn();
    // A lookup takes a bare name or a path from the root starting with a slash. The pointers lead
    // into v, which has to outlive them.
    const ObjectPixels* far = v.Find("Far");
    const ObjectPixels* near = v.Find("/Near");
    ASSERT_TRUE(far && near);
    EXPECT_EQ(Edges(*far), (std::vector<int>{12, 12, 28, 28}));
    EXPECT_EQ(far->drawn, 16u * 16u);
    // The bar covers columns 24-27 of it.
    EXPECT_EQ(far->visible, 12u * 16u);
    EXPECT_EQ(Edges(*near), (std::vector<int>{24, 8, 32, 32}));
    EXPECT_EQ(near->drawn, 8u * 24u);
    EXPECT_EQ(near->visible, near->drawn);
    EXPECT_EQ(v.At(14, 20), far);
    EXPECT_EQ(v.At(26, 20), near);
    EXPECT_EQ(v.At(2, 2), nullptr);
    // Column 40 is one past the last, so this asks outside the screen, unlike 2, 2, which is on it
    // but bare.
    EXPECT_EQ(v.At(40, 20), nullptr);
    EXPECT_TRUE(v.IsVisible("Far"));
    EXPECT_EQ(v.Of(*far->object), far);
}

TEST(Visibility, WhatIsNotInTheFinalImageDoesNotShow) {
    // Each case hides a 2 x 2 unit quad "Shape" at the centre in its own way; drawn tells
    // whether it still went through the rasterizer.
    struct Case {
        const char* how;
        void (*hide)(ProbeStage&, Renderer&);
        // Whether the probe has an entry for the object at all; one that is drawn and then hidden
        // keeps its entry with visible at 0.
        bool listed;
        std::uint64_t drawn, visible;
    };
    // At 4 pixels a unit the quad is 8 x 8 pixels, hence 64.
    const Case cases[] = {
        {"shown", [](ProbeStage&, Renderer&) {}, true, 64, 64},
        {"behind a nearer quad",
         [](ProbeStage& s, Renderer&) {
             s.Shape("Cover", kBlue, {0, 0, -1}, {3, 3, 1});
         },
         true, 64, 0},
        {"cut out by a clear texture",
         [](ProbeStage&, Renderer& r) {
             r.sharedMaterial()->setMainTexture(std::make_shared<Texture>(2, 2));
         },
         true, 64, 0},
        {"cleared by a later camera",
         [](ProbeStage& s, Renderer&) {
             // This camera looks at an empty place 100 units away, and its greater depth makes it
             // clear the screen after the quad was drawn.
             Camera& late = s.OrthoCamera(5, {100, 0, -10});
             late.depth = 1;
         },
         true, 64, 0},
        {"out of view",
         [](ProbeStage&, Renderer& r) {
             // The view spans x -5 to 5, so at 30 the quad is wholly outside.
             r.transform().setPosition({30, 0, 0});
         },
         false, 0, 0},
        {"renderer disabled", [](ProbeStage&, Renderer& r) { r.enabled = false; }, false, 0, 0},
        {"object inactive", [](ProbeStage&, Renderer& r) { r.gameObject().SetActive(false); },
         false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ProbeStage s;
        Renderer& r = s.Shape("Shape", kRed, {0, 0, 0}, {2, 2, 1});
        c.hide(s, r);
        Visibility v = s.Drawn();
        const ObjectPixels* o = v.Find("Shape");
        ASSERT_EQ(o != nullptr, c.listed);
        // An unlisted object has no entry to read counts from.
        if (!o)
            continue;
        EXPECT_EQ(o->drawn, c.drawn);
        EXPECT_EQ(o->visible, c.visible);
        EXPECT_EQ(v.IsVisible("Shape"), c.visible > 0);
    }
}

TEST(Visibility, BoundsAreNotClippedAndPixelsCountOnce) {
    ProbeStage s;
    // Half off the left edge, and drawn by two material slots of one part.
    Renderer& r = s.Shape("Edge", kRed, {-5, 0, 0}, {4, 2, 1});
    auto glaze = std::make_shared<Material>("Glaze");
    glaze->setColor({0, 0, 1, 0.5f});
    // The second slot draws the same 64 pixels again, yet drawn must stay 64 and not become 128.
    r.sharedMaterials.push_back(glaze);
    // Its child's text: a 5 x 7 "L" of 11 font pixels, 2 screen pixels a font pixel.
    GameObject& label = s.Make("Label", &r.transform(), {1.25f, 0, 0});
    // The parent's 4 x 2 scale multiplies this to 0.5 both ways, keeping font pixels square, and
    // turns the 1.25 offset into 5 units, which puts the label at the origin.
    label.transform().setLocalScale({0.125f, 0.25f, 1});
    auto& text = label.AddComponent<TextMesh>();
    text.text = "L";
    text.characterSize = BitmapFont::kCellHeight;
    Visibility v = s.Drawn();
    const ObjectPixels* edge = v.Find("Edge");
    ASSERT_TRUE(edge);
    // World x -7 to -3 gives columns -8 to 8; only the 8 on the screen count as drawn.
    EXPECT_EQ(Edges(*edge), (std::vector<int>{-8, 16, 8, 24}));
    EXPECT_EQ(edge->drawn, 8u * 8u);
    const ObjectPixels* letter = v.Find("/Edge/Label");
    ASSERT_TRUE(letter);
    EXPECT_EQ(Edges(*letter), (std::vector<int>{15, 13, 25, 27}));
    EXPECT_EQ(letter->drawn, 11u * 4u);
    EXPECT_EQ(letter->visible, 11u * 4u);
}

TEST(Visibility, SameProbeWithAnyNumberOfThreads) {
    RenderStage s(64, 256);
    s.PerspectiveCamera(60);
    s.Shape("Ball", {1, 0.5f, 0, 0.7f}, {0.5f, 1, 0}, {2, 6, 2}, Mesh::Sphere());
    s.Shape("Bar", kBlue, {-0.5f, -1, -1}, {1, 8, 1}, Mesh::Box())
        .transform()
        .setLocalEulerAngles({20, 40, 10});
    // Starts as JSON null, which marks the first pass; the single-threaded probe then becomes the
    // reference.
    nlohmann::json reference;
    for (int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        s.renderer.threads = threads;
        s.Frame();
        nlohmann::json probe = s.renderer.Probe().ToJson();
        ASSERT_EQ(probe.size(), 2u);
        if (reference.is_null())
            reference = probe;
        else
            EXPECT_EQ(probe, reference);
    }
}

TEST(Visibility, JsonKeysObjectsByPathAndTellsTwinsApart) {
    ProbeStage s;
    GameObject& holder = s.Make("Holder");
    s.Shape("Twin", kRed, {-2, 0, 0}, {2, 2, 1}, Mesh::Quad(), &holder.transform());
    s.Shape("Twin", kBlue, {2, 0, 0}, {2, 2, 1}, Mesh::Quad(), &holder.transform());
    nlohmann::json j = s.Drawn().ToJson();
    EXPECT_EQ(j.size(), 2u);
    EXPECT_EQ(j["/Holder/Twin"]["rect"], nlohmann::json({8, 16, 16, 24}));
    // The second object with the same path gets a numbered key, while the first keeps the plain
    // path; without it one entry would overwrite the other.
    EXPECT_EQ(j["/Holder/Twin #2"]["rect"], nlohmann::json({24, 16, 32, 24}));
    EXPECT_EQ(j["/Holder/Twin #2"]["drawn"], 64);
    EXPECT_EQ(j["/Holder/Twin #2"]["visible"], 64);
}
