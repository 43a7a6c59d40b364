#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshShapes.h"
#include "tests/engine/render/RenderStage.h"

using namespace engine;
using engine_test::Bytes;
using engine_test::RenderStage;

namespace {

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

// A quad in two halves, left and right, one sub-mesh each.
MeshPtr TwoPartQuad() {
    auto m = std::make_shared<Mesh>();
    const Vector3 n{0, 0, -1};
    for (float x0 : {-0.5f, 0.0f}) {
        m->BeginSubMesh();
        auto a = m->AddVertex({x0, -0.5f, 0}, n, 0, 0),
             b = m->AddVertex({x0 + 0.5f, -0.5f, 0}, n, 1, 0),
             c = m->AddVertex({x0 + 0.5f, 0.5f, 0}, n, 1, 1),
             d = m->AddVertex({x0, 0.5f, 0}, n, 0, 1);
        m->AddTriangle(a, b, c, n);
        m->AddTriangle(a, c, d, n);
    }
    m->ComputeBounds();
    return m;
}

MaterialPtr Plain(const Color& c) {
    auto m = std::make_shared<Material>("Plain");
    m->setColor(c);
    return m;
}

}  // namespace

TEST(Mesh, EachMaterialSlotDrawsItsOwnSubMesh) {
    // Left half, right half; an empty slot keeps the later slots on their own parts; a slot
    // past the last sub-mesh draws the last part again.
    struct Case {
        std::vector<MaterialPtr> materials;
        Color left, right;
    };
    for (const Case& c : std::vector<Case>{
             {{Plain(kRed), Plain(kBlue)}, kRed, kBlue},
             {{nullptr, Plain(kBlue)}, RenderStage::kBackground, kBlue},
             {{Plain(kRed), Plain(kBlue), Plain(kGreen)}, kRed, kGreen},
         }) {
        SCOPED_TRACE(c.materials.size());
        RenderStage s(40, 40);
        s.OrthoCamera(1);
        Renderer& r = s.Shape("Quad", kRed, {0, 0, 0}, {2, 2, 1}, TwoPartQuad());
        r.sharedMaterials = c.materials;
        s.Frame();
        EXPECT_EQ(s.Pixel(10, 20), Bytes(c.left));
        EXPECT_EQ(s.Pixel(30, 20), Bytes(c.right));
    }
}

TEST(Mesh, QuadCellShowsOneCellOfTheTexture) {
    // A 2 x 2 atlas: red, blue along the bottom row, green, white along the top.
    auto atlas = std::make_shared<Texture>(2, 2);
    atlas->SetPixel(0, 0, kRed);
    atlas->SetPixel(1, 0, kBlue);
    atlas->SetPixel(0, 1, kGreen);
    atlas->SetPixel(1, 1, Color::white());
    struct Case {
        float u0, v0;
        Color seen;
    };
    for (const Case& c : std::vector<Case>{{0, 0, kRed}, {0.5f, 0, kBlue}, {0, 0.5f, kGreen}}) {
        SCOPED_TRACE(::testing::Message() << c.u0 << ", " << c.v0);
        RenderStage s(20, 20);
        s.OrthoCamera(1);
        Renderer& r = s.Shape("Cell", Color::white(), {0, 0, 0}, {2, 2, 1},
                              QuadCell(c.u0, c.v0, c.u0 + 0.5f, c.v0 + 0.5f));
        r.sharedMaterial()->setMainTexture(atlas);
        s.Frame();
        for (int y : {1, 10, 18})
            for (int x : {1, 10, 18})
                EXPECT_EQ(s.Pixel(x, y), Bytes(c.seen)) << x << ", " << y;
    }
}

TEST(Mesh, LatheMakesAClosedRoundShapeShowingItsOutside) {
    // A vase: on the axis at the bottom, out to 1, in to 0.5, back to the axis at the top.
    const Vector2 profile[] = {{0, -1}, {1, -0.5f}, {0.5f, 0.5f}, {0, 1}};
    MeshPtr vase = Lathe(profile, 24);
    EXPECT_TRUE(vase->closed);
    EXPECT_NEAR(vase->boundsMin.x, -1, 1e-5f);
    EXPECT_NEAR(vase->boundsMax.y, 1, 1e-5f);
    for (const Mesh::Vertex& v : vase->vertices) {
        if (v.position.x > 0.1f && v.position.y < -0.5f) {
            EXPECT_GT(v.normal.x, 0) << "normals point outwards";
        }
    }

    // Seen from the front it hides a quad inside it (back faces culled would show the quad),
    // and its outline follows the profile.
    RenderStage s(40, 40);
    s.OrthoCamera(2);
    s.Shape("Vase", kBlue, {0, 0, 0}, {1, 1, 1}, vase);
    s.Shape("Inside", kRed, {0, 0, 0}, {0.5f, 0.5f, 1});
    s.Frame();
    EXPECT_EQ(s.Pixel(20, 17), Bytes(kBlue));
    EXPECT_EQ(s.Pixel(11, 15), Bytes(kBlue)) << "wide near y -0.5";
    EXPECT_EQ(s.Pixel(11, 24), Bytes(RenderStage::kBackground)) << "narrow near y 0.5";
}

TEST(Mesh, FramedTileShowsItsMiddleAndItsFrameApart) {
    // Slot 0 red | green on the middle, slot 1 blue | white on the frame: the middle shows the
    // whole picture, the frame the picture where it lies on the face.
    auto halves = [](const Color& left, const Color& right) {
        auto t = std::make_shared<Texture>(2, 1);
        t->SetPixel(0, 0, left);
        t->SetPixel(1, 0, right);
        return t;
    };
    struct Case {
        float depth;
        bool closed;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.depth);
        MeshPtr tile = FramedTile(0.5f, c.depth);
        ASSERT_EQ(tile->subMeshes.size(), 2u);
        EXPECT_EQ(tile->closed, c.closed);
        EXPECT_NEAR(tile->boundsMax.z - tile->boundsMin.z, c.depth, 1e-6f);
        // A 40 x 40 screen, the tile 40 pixels across: the middle is columns and rows 10..29.
        RenderStage s(40, 40);
        s.OrthoCamera(1);
        Renderer& r = s.Shape("Tile", Color::white(), {0, 0, 0}, {2, 2, 2}, tile);
        r.sharedMaterial()->setMainTexture(halves(kRed, kGreen));
        r.sharedMaterials.push_back(std::make_shared<Material>("Frame"));
        r.sharedMaterials[1]->setMainTexture(halves(kBlue, Color::white()));
        s.Frame();
        EXPECT_EQ(s.Pixel(12, 20), Bytes(kRed));
        EXPECT_EQ(s.Pixel(27, 20), Bytes(kGreen));
        EXPECT_EQ(s.Pixel(4, 20), Bytes(kBlue));
        EXPECT_EQ(s.Pixel(35, 20), Bytes(Color::white()));
        EXPECT_EQ(s.Pixel(15, 35), Bytes(kBlue));
        EXPECT_EQ(s.Pixel(25, 4), Bytes(Color::white()));
    }
}
