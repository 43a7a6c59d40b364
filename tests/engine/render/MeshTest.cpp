#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/geometry/Mesh.h"
#include "engine/geometry/MeshShapes.h"
#include "tests/engine/render/RenderStage.h"
#include "tests/support/Colors.h"

using namespace engine;
using engine_test::Bytes;
using engine_test::RenderStage;

namespace {

using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;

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

namespace {

// Every triangle turns the way its corners' normals point, so culling keeps the outside; and
// every normal is a unit vector.
::testing::AssertionResult WindsWithItsNormals(const Mesh& m) {
    for (const auto& part : m.subMeshes)
        for (const Mesh::Triangle& t : part) {
            const Mesh::Vertex &a = m.vertices[t[0]], &b = m.vertices[t[1]], &c = m.vertices[t[2]];
            Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
            if (Vector3::Dot(face, a.normal + b.normal + c.normal) <= 0)
                return ::testing::AssertionFailure() << m.name << ": a triangle faces inwards";
        }
    for (const Mesh::Vertex& v : m.vertices)
        if (std::fabs(v.normal.magnitude() - 1) > 1e-3f)
            return ::testing::AssertionFailure() << m.name << ": a normal is not a unit vector";
    return ::testing::AssertionSuccess();
}

// The point of segment a-b nearest to p.
Vector3 Nearest(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 d = b - a;
    float t = std::clamp(Vector3::Dot(p - a, d) / d.sqrMagnitude(), 0.0f, 1.0f);
    return a + d * t;
}

}  // namespace

TEST(Mesh, RoundShapesSitWhereTheirNumbersSayWithNormalsOutwards) {
    struct Case {
        const char* what;
        MeshPtr mesh;
        Vector3 min, max;
        bool closed;
        // The point of the shape's core nearest to a surface point: normals point away from it.
        std::function<Vector3(const Vector3&)> core;
    };
    const Vector3 a{-1, 0, 0}, b{1, 2, 0};
    const float slant = std::sqrt(0.5f);
    const LoftRing egg[] = {{0, 0, 0, 1, 0}, {1, 0.5f, 0.25f, 1, 0}, {2, 0, 0, 1, 0}};
    const LoftRing sleeve[] = {{0, 1, 0.5f}, {1, 1, 0.5f}};
    for (const Case& c : std::vector<Case>{
             {"ellipsoid",
              Ellipsoid({1, 2, 3}, {0.5f, 1, 2}),
              {0.5f, 1, 1},
              {1.5f, 3, 5},
              true,
              [](const Vector3&) {
                  return Vector3{1, 2, 3};
              }},
             {"tube with round ends",
              Tube(a, b, 0.4f, 0.2f, true),
              {-1.4f, -0.4f, -0.4f},
              {1.2f, 2.2f, 0.4f},
              true,
              [&](const Vector3& p) { return Nearest(a, b, p); }},
             {"open tube",
              Tube({0, -1, 0}, {0, 1, 0}, 0.5f, 0.5f, false),
              {-0.5f, -1, -0.5f},
              {0.5f, 1, 0.5f},
              false,
              [](const Vector3& p) {
                  return Vector3{0, p.y, 0};
              }},
             {"loft, a flattened egg off the axis",
              Loft(egg, 12),
              {0.5f, 0, -0.25f},
              {1.5f, 2, 0.25f},
              true,
              [](const Vector3& p) {
                  return Vector3{1, p.y, 0};
              }},
             {"open loft",
              Loft(sleeve),
              {-1, 0, -0.5f},
              {1, 1, 0.5f},
              false,
              [](const Vector3& p) {
                  return Vector3{0, p.y, 0};
              }},
             {"torus",
              Torus(2, 0.5f),
              {-2.5f, -0.5f, -2.5f},
              {2.5f, 0.5f, 2.5f},
              true,
              [](const Vector3& p) {
                  return Vector3{p.x, 0, p.z}.normalized() * 2;
              }},
         }) {
        SCOPED_TRACE(c.what);
        const Mesh& m = *c.mesh;
        EXPECT_EQ(m.closed, c.closed);
        EXPECT_TRUE(WindsWithItsNormals(m));
        // A round end of the slanted tube reaches past its end points only along the axis.
        float tolerance = c.mesh->name == "Tube" && c.closed ? 0.4f * (1 - slant) + 0.02f : 0.02f;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(m.boundsMin[axis], c.min[axis], tolerance) << "axis " << axis;
            EXPECT_NEAR(m.boundsMax[axis], c.max[axis], tolerance) << "axis " << axis;
        }
        for (const Mesh::Vertex& v : m.vertices) {
            Vector3 out = v.position - c.core(v.position);
            if (out.magnitude() > 1e-3f) {
                ASSERT_GT(Vector3::Dot(v.normal, out.normalized()), 0.3f)
                    << v.position.x << ", " << v.position.y << ", " << v.position.z;
            }
        }
    }
}

TEST(Mesh, TubeAndTorusCoverWhatTheyShouldOnScreen) {
    RenderStage s(40, 40);
    s.OrthoCamera(2);
    // A bar along x from -1 to 1 (pixels 10..30) at y 1 (pixel 30), and a ring seen along its
    // axis round the middle: its hole shows the background.
    s.Shape("Bar", kRed, {0, 0, 0}, {1, 1, 1}, Tube({-1, 1, 0}, {1, 1, 0}, 0.2f, 0.2f, true));
    s.Shape("Ring", kBlue, {0, -0.5f, 0}, {1, 1, 1}, Torus(1, 0.2f));
    s.Frame();
    for (int x : {9, 15, 25, 31})
        EXPECT_EQ(s.Pixel(x, 30), Bytes(kRed)) << x;
    EXPECT_EQ(s.Pixel(35, 30), Bytes(RenderStage::kBackground));
    EXPECT_EQ(s.Pixel(20, 34), Bytes(RenderStage::kBackground)) << "the bar is thin";
    // The ring lies flat (around y): seen from the front it is a band 0.4 tall at y -0.5.
    EXPECT_EQ(s.Pixel(20, 15), Bytes(kBlue));
    EXPECT_EQ(s.Pixel(20, 20), Bytes(RenderStage::kBackground));

    RenderStage top(40, 40);
    Camera& cam = top.OrthoCamera(2, {0, 10, 0});
    cam.transform().setLocalEulerAngles({90, 0, 0});
    top.Shape("Ring", kBlue, {0, 0, 0}, {1, 1, 1}, Torus(1, 0.2f));
    top.Frame();
    EXPECT_EQ(top.Pixel(20, 20), Bytes(RenderStage::kBackground)) << "the hole";
    for (auto [x, y] : {std::pair{30, 20}, {10, 20}, {20, 30}, {20, 10}})
        EXPECT_EQ(top.Pixel(x, y), Bytes(kBlue)) << x << ", " << y;
}

TEST(Mesh, BuilderPlacesPiecesInTheirSubMeshesAndTextureRectangles) {
    MeshBuilder b("Doll");
    b.Add(Mesh::Quad(), Matrix4x4::TRS({-1, 0, 0}, Quaternion::identity(), {1, 1, 1}),
          {0, 0, 0.5f, 1});
    b.NextSubMesh();
    b.Add(Mesh::Quad(), Matrix4x4::TRS({1, 0, 0}, Quaternion::identity(), {1, 1, 1}),
          {0.5f, 0, 1, 1});
    b.Add(Mesh::Quad(), Matrix4x4::TRS({1, 2, 0}, Quaternion::identity(), {1, 1, 1}));
    MeshPtr m = b.Build();
    ASSERT_EQ(m->subMeshes.size(), 2u);
    EXPECT_EQ(m->subMeshes[0].size(), 2u);
    EXPECT_EQ(m->subMeshes[1].size(), 4u);
    EXPECT_FALSE(m->closed) << "quads are open";
    EXPECT_NEAR(m->boundsMin.x, -1.5f, 1e-6f);
    EXPECT_NEAR(m->boundsMax.y, 2.5f, 1e-6f);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_LE(m->vertices[i].u, 0.5f);
        EXPECT_GE(m->vertices[4 + i].u, 0.5f);
    }

    // Drawn with a red | blue texture: one material draws sub-mesh 0 only, the left quad in
    // the left half of the picture; a second material draws the right quads in the right half.
    auto halves = std::make_shared<Texture>(2, 1);
    halves->SetPixel(0, 0, kRed);
    halves->SetPixel(1, 0, kBlue);
    RenderStage s(40, 20);
    s.OrthoCamera(1, {0, 0, -10});
    Renderer& r = s.Shape("Doll", Color::white(), {0, 0, 0}, {1, 1, 1}, m);
    r.sharedMaterial()->setMainTexture(halves);
    s.Frame();
    EXPECT_EQ(s.Pixel(8, 10), Bytes(kRed));
    EXPECT_EQ(s.Pixel(30, 10), Bytes(RenderStage::kBackground));
    r.sharedMaterials.push_back(r.sharedMaterials[0]);
    s.Frame();
    EXPECT_EQ(s.Pixel(8, 10), Bytes(kRed));
    EXPECT_EQ(s.Pixel(30, 10), Bytes(kBlue));
}

TEST(Mesh, BuilderKeepsNormalsAcrossScaledAndMirroredPieces) {
    // A ball stretched three times along x: at (1.5, 0.5, 0) the surface turns like the
    // ellipsoid's gradient (x / 9, y / 1), not like the ball's own normal.
    MeshBuilder b("Egg");
    b.Add(Ellipsoid({}, {0.5f, 0.5f, 0.5f}), Matrix4x4::TRS({}, Quaternion::identity(), {3, 1, 1}));
    MeshPtr egg = b.Build();
    EXPECT_TRUE(egg->closed);
    EXPECT_TRUE(WindsWithItsNormals(*egg));
    for (const Mesh::Vertex& v : egg->vertices) {
        Vector3 p = v.position;
        Vector3 gradient = Vector3{p.x / 2.25f, p.y / 0.25f, p.z / 0.25f}.normalized();
        ASSERT_GT(Vector3::Dot(v.normal, gradient), 0.98f) << p.x << ", " << p.y << ", " << p.z;
    }

    // Mirrored in x, a closed shape still shows its outside and hides what is inside it.
    MeshBuilder mirrored("Mirrored");
    mirrored.Add(Ellipsoid({}, {1, 1, 1}), Matrix4x4::TRS({}, Quaternion::identity(), {-1, 1, 1}));
    MeshPtr ball = mirrored.Build();
    EXPECT_TRUE(WindsWithItsNormals(*ball));
    RenderStage s(40, 40);
    s.OrthoCamera(2);
    s.Shape("Ball", kBlue, {0, 0, 0}, {1, 1, 1}, ball);
    s.Shape("Inside", kRed, {0, 0, 0}, {0.5f, 0.5f, 1});
    s.Frame();
    EXPECT_EQ(s.Pixel(20, 20), Bytes(kBlue));
}

TEST(Mesh, ProjectedUvLaysAPictureOnFromTheFront) {
    MeshPtr eye = ProjectUv(*Ellipsoid({0, 0, 0}, {2, 1, 0.2f}));
    for (const Mesh::Vertex& v : eye->vertices) {
        EXPECT_NEAR(v.u, (v.position.x + 2) / 4, 1e-5f);
        EXPECT_NEAR(v.v, (v.position.y + 1) / 2, 1e-5f);
    }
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
