// Quads that show one atlas cell, lathed and round shapes, and meshes built from pieces.
#include "engine/geometry/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Joins rows of columns + 1 vertices each (the last repeating the first's place, for the
// texture's seam), laid out row after row, into triangles turned the way their normals point.
void StitchGrid(Mesh& m, int rows, int columns) {
    // A row holds columns + 1 vertices because the seam vertex is stored twice, so the stride is
    // one more than the cell count: with 3 columns, row 1 and column 2 give index 1 * 4 + 2 = 6.
    auto index = [columns](int row, int col) {
        return static_cast<std::uint32_t>(row * (columns + 1) + col);
    };
    for (int i = 0; i + 1 < rows; ++i)
        for (int s = 0; s < columns; ++s) {
            // The corners of one cell: a and b lie on row i, c and d on the next one. Both
            // triangles share the diagonal from a to d. Where a row has shrunk to a pole, one of
            // the two has no area and the other fills the cell.
            std::uint32_t a = index(i, s), b = index(i, s + 1), c = index(i + 1, s),
                          d = index(i + 1, s + 1);
            const auto& v = m.vertices;
            // The outward direction of each triangle is the sum of its own corners' normals, so
            // callers need good vertex normals but need not care which way their rows and columns
            // run.
            Vector3 out1 = v[a].normal + v[c].normal + v[d].normal;
            Vector3 out2 = v[a].normal + v[d].normal + v[b].normal;
            m.AddTriangle(a, c, d, out1);
            m.AddTriangle(a, d, b, out2);
        }
}
}  // namespace

MeshPtr QuadCell(float u0, float v0, float u1, float v1) {
    // Works on a copy, because the mesh behind Mesh::Quad() may be in use elsewhere and its
    // coordinates must not change.
    auto m = std::make_shared<Mesh>(*Mesh::Quad());
    m->name = "QuadCell";
    for (Mesh::Vertex& v : m->vertices) {
        // Each coordinate of the quad serves as a switch between the two edges of the cell. With u
        // from 0.25 to 0.5 and v from 0 to 0.5, the corner (1, 0) becomes (0.5, 0). Nothing is
        // sorted or clamped, which is what lets swapped edges mirror the picture.
        v.u = v.u == 0 ? u0 : u1;
        v.v = v.v == 0 ? v0 : v1;
    }
    return m;
}

MeshPtr StretchedQuad(float margin) {
    auto m = std::make_shared<Mesh>();
    m->name = "StretchedQuad";
    m->BeginSubMesh();
    // Just inside the edge texels: the texture wraps, so 1 would sample the opposite edge.
    constexpr float kEdge = 1e-3f;
    // Four grid lines per axis: the outer pair bounds the border, the inner pair the unit quad. A
    // margin of 0.1 gives -0.6, -0.5, 0.5 and 0.6.
    const float at[4] = {-0.5f - margin, -0.5f, 0.5f, 0.5f + margin};
    // The outer and inner line on a side share one coordinate, so the texture does not advance
    // across the border and its edge texels are drawn out.
    const float uv[4] = {kEdge, kEdge, 1 - kEdge, 1 - kEdge};
    const Vector3 front{0, 0, -1};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            m->AddVertex({at[col], at[row], 0}, front, uv[col], uv[row]);
    // Four rows of four vertices make three cells across, hence 3 columns here. No vertex is a
    // seam copy this time; the stitching only needs the row length to match.
    StitchGrid(*m, 4, 3);
    m->ComputeBounds();
    return m;
}

MeshPtr FramedTile(float inner, float depth) {
    auto m = std::make_shared<Mesh>();
    m->name = "FramedTile";
    m->closed = depth > 0;
    // h is half the side of the middle square and z the front face's place, so the box is centred
    // on z = 0. An inner of 0.6 and a depth of 0.2 give h = 0.3 and z = -0.1; a negative depth
    // counts as 0.
    const float h = std::clamp(inner, 0.0f, 1.0f) / 2, z = -std::max(depth, 0.0f) / 2;
    const Vector3 front{0, 0, -1};
    // A rectangle of the front face; its texture spans the face, or the rectangle itself.
    auto rect = [&](float x0, float y0, float x1, float y1, bool ownTexture) {
        // Corners run around the rectangle from (x0, y0), so the two triangles below split it
        // along the diagonal from corner 0 to corner 2.
        const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
        std::uint32_t corner[4];
        for (int k = 0; k < 4; ++k) {
            // With its own texture, corners 1 and 2 are the right edge and corners 2 and 3 the
            // top. Otherwise adding 0.5 turns face positions from -0.5 to 0.5 into coordinates
            // from 0 to 1, so the four frame strips join into one continuous picture.
            float u = ownTexture ? (k == 1 || k == 2 ? 1.0f : 0.0f) : xs[k] + 0.5f;
            float v = ownTexture ? (k >= 2 ? 1.0f : 0.0f) : ys[k] + 0.5f;
            corner[k] = m->AddVertex({xs[k], ys[k], z}, front, u, v);
        }
        m->AddTriangle(corner[0], corner[1], corner[2], front);
        m->AddTriangle(corner[0], corner[2], corner[3], front);
    };
    m->BeginSubMesh();
    rect(-h, -h, h, h, true);
    m->BeginSubMesh();
    // The bottom and top strips take the full width, corners included; the left and right ones
    // fill only the height between them, so no part of the frame is covered twice.
    rect(-0.5f, -0.5f, 0.5f, -h, false);
    rect(-0.5f, h, 0.5f, 0.5f, false);
    rect(-0.5f, -h, -h, h, false);
    rect(h, -h, 0.5f, h, false);
    if (m->closed) {
        // The sides and the back of the box.
        const Vector3 half{0.5f, 0.5f, -z};
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {-1.0f, 1.0f})
                if (axis != 2 || side > 0)
                    m->AddBoxFace(axis, side, half);
    }
    m->ComputeBounds();
    return m;
}

MeshPtr Lathe(std::span<const Vector2> profile, int segments) {
    auto m = std::make_shared<Mesh>();
    m->name = "Lathe";
    int rows = static_cast<int>(profile.size());
    if (rows < 2 || segments < 3)
        return m;
    // The comparison with 0 is exact, so a caller that computes its end radii must set them to 0
    // itself, as Ellipsoid and Tube do.
    m->closed = profile.front().x == 0 && profile.back().x == 0;
    // Length along the profile, for v.
    std::vector<float> along(profile.size(), 0);
    // Distances add up point by point: the profile (1, 0), (1, 2), (0, 2) gives 0, 2 and 3, so v
    // is 0, 2/3 and 1.
    for (int i = 1; i < rows; ++i)
        along[i] = along[i - 1] + Vector2::Distance(profile[i], profile[i - 1]);
    // A profile whose points all coincide has length 0; dividing by 1 instead keeps v at 0.
    float length = along.back() > 0 ? along.back() : 1;
    for (int i = 0; i < rows; ++i) {
        // The profile's slope at this point, from its neighbours: the normal is across it.
        Vector2 lo = profile[i > 0 ? i - 1 : i], hi = profile[i + 1 < rows ? i + 1 : i];
        // Taking the slope across both neighbours rounds the shading at a bend. Listing a point
        // twice gives each copy the slope of its own side, which makes a hard edge.
        float dr = hi.x - lo.x, dy = hi.y - lo.y;
        // Runs to segments inclusive: the last vertex returns to the first one's place but carries
        // u = 1, so the texture does not run backwards over the final cell.
        for (int s = 0; s <= segments; ++s) {
            float lon = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            float c = std::cos(lon), sn = std::sin(lon);
            Vector3 p{profile[i].x * c, profile[i].y, profile[i].x * sn};
            // The slope (dr, dy) turned a quarter and swung around y. A straight wall has dr = 0
            // and gets a purely radial normal. It points outwards only while heights rise, hence
            // the bottom-up order of the profile.
            Vector3 n = Vector3{dy * c, -dr, dy * sn}.normalized();
            m->AddVertex(p, n, static_cast<float>(s) / static_cast<float>(segments),
                         along[i] / length);
        }
    }
    StitchGrid(*m, rows, segments);
    m->ComputeBounds();
    return m;
}

MeshPtr Loft(std::span<const LoftRing> rings, int segments) {
    auto m = std::make_shared<Mesh>();
    m->name = "Loft";
    const int count = static_cast<int>(rings.size());
    if (count < 2 || segments < 3)
        return m;
    auto point = [&](int i, float lon) {
        const LoftRing& r = rings[static_cast<size_t>(i)];
        return Vector3{r.x + r.rx * std::cos(lon), r.y, r.z + r.rz * std::sin(lon)};
    };
    // Both half sizes must be gone for a ring to count as a point; one that is flat in a single
    // direction is still a line and leaves its end open.
    auto flat = [&](int i) {
        const LoftRing& r = rings[static_cast<size_t>(i)];
        return r.rx <= 0 && r.rz <= 0;
    };
    m->closed = flat(0) && flat(count - 1);
    // Length along the stack through the rings' centres, for v.
    std::vector<float> along(rings.size(), 0);
    for (int i = 1; i < count; ++i)
        along[static_cast<size_t>(i)] =
            along[static_cast<size_t>(i) - 1] +
            std::fabs(rings[static_cast<size_t>(i)].y - rings[static_cast<size_t>(i) - 1].y);
    float length = along.back() > 0 ? along.back() : 1;
    for (int i = 0; i < count; ++i) {
        const LoftRing& r = rings[static_cast<size_t>(i)];
        int lo = i > 0 ? i - 1 : i, hi = i + 1 < count ? i + 1 : i;
        for (int s = 0; s <= segments; ++s) {
            float lon = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            Vector3 p = point(i, lon);
            Vector3 centre{r.x, r.y, r.z};
            Vector3 n;
            if (flat(i)) {
                // An end point: the normal leaves the next ring's centre.
                const LoftRing& next = rings[static_cast<size_t>(i == 0 ? hi : lo)];
                n = (p - Vector3{next.x, next.y, next.z}).normalized();
            } else {
                // The derivative of the ellipse by angle, which is the direction along the ring;
                // up follows the neighbouring rings at the same angle, so shifts and changes of
                // size tilt the normal too.
                Vector3 around{-r.rx * std::sin(lon), 0, r.rz * std::cos(lon)};
                Vector3 up = point(hi, lon) - point(lo, lon);
                n = Vector3::Cross(around, up).normalized();
                // The cross product may come out facing inwards. On an upright wall at angle 0,
                // around is +z and up is +y, which gives -x while the surface lies at +x, so it is
                // turned over.
                if (Vector3::Dot(n, p - centre) < 0)
                    n = -n;
            }
            m->AddVertex(p, n, static_cast<float>(s) / static_cast<float>(segments),
                         along[static_cast<size_t>(i)] / length);
        }
    }
    StitchGrid(*m, count, segments);
    m->ComputeBounds();
    return m;
}

MeshPtr Ellipsoid(const Vector3& center, const Vector3& radii, int segments, int rings) {
    std::vector<Vector2> profile;
    for (int r = 0; r <= rings; ++r) {
        // Sweeps half a circle from the bottom pole to the top one: with 8 rings, step 0 is (0,
        // -1), step 4 the equator (1, 0) and step 8 the top.
        float a = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        profile.emplace_back(std::sin(a), -std::cos(a));
    }
    // The poles sit exactly on the axis, so the shape is closed.
    profile.front().x = profile.back().x = 0;
    MeshBuilder b("Ellipsoid");
    // The unit ball is stretched by the matrix, and the builder corrects the normals for uneven
    // radii.
    b.Add(Lathe(profile, segments), Matrix4x4::TRS(center, Quaternion::identity(), radii));
    return b.Build();
}

MeshPtr Tube(const Vector3& a, const Vector3& b, float radiusA, float radiusB, bool roundEnds,
             int segments) {
    float length = Vector3::Distance(a, b);
    std::vector<Vector2> profile;
    constexpr int kEndSteps = 4;
    if (roundEnds) {
        // A quarter circle from the pole at y = -radiusA up to the full radius at y = 0. The
        // second loop counts down to mirror it above y = length, so round ends reach past a and b
        // by their radii.
        for (int i = 0; i <= kEndSteps; ++i) {
            float t = 0.5f * Mathf::PI * static_cast<float>(i) / kEndSteps;
            profile.emplace_back(radiusA * std::sin(t), -radiusA * std::cos(t));
        }
        for (int i = kEndSteps; i >= 0; --i) {
            float t = 0.5f * Mathf::PI * static_cast<float>(i) / kEndSteps;
            profile.emplace_back(radiusB * std::sin(t), length + radiusB * std::cos(t));
        }
        profile.front().x = profile.back().x = 0;
    } else {
        profile = {{radiusA, 0}, {radiusB, length}};
    }
    MeshBuilder out("Tube");
    // The profile is already at full length and AlongLine does not scale, so height 0 lands on a
    // and height length on b.
    out.Add(Lathe(profile, segments), AlongLine(a, b));
    return out.Build();
}

Matrix4x4 AlongLine(const Vector3& from, const Vector3& to) {
    Vector3 up = (to - from).normalized();
    if (up == Vector3{})
        up = Vector3::up();
    // The reference must not be nearly parallel to the line, or the cross product would shrink
    // towards zero; lines close to z therefore use another axis.
    Vector3 ref = std::fabs(up.z) < 0.9f ? Vector3::forward() : Vector3::right();
    Vector3 side = Vector3::Cross(up, ref).normalized();
    Vector3 front = Vector3::Cross(side, up);
    Matrix4x4 place;
    for (int i = 0; i < 3; ++i) {
        place.m[i][0] = side[i];
        place.m[i][1] = up[i];
        place.m[i][2] = front[i];
        place.m[i][3] = from[i];
    }
    return place;
}

MeshPtr Torus(float radius, float thickness, int segments, int sides) {
    auto m = std::make_shared<Mesh>();
    m->name = "Torus";
    m->closed = true;
    // Too few steps are raised to 3 here, whereas Lathe and Loft return an empty mesh.
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    for (int i = 0; i <= segments; ++i) {
        float around = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        for (int j = 0; j <= sides; ++j) {
            float across = 2 * Mathf::PI * static_cast<float>(j) / static_cast<float>(sides);
            // Already of length 1, so it serves both as the normal and as the offset from the
            // tube's centre line. With radius 1 and thickness 0.25 the first vertex is at (1.25,
            // 0, 0).
            Vector3 n{std::cos(across) * std::cos(around), std::sin(across),
                      std::cos(across) * std::sin(around)};
            Vector3 centre{radius * std::cos(around), 0, radius * std::sin(around)};
            m->AddVertex(centre + n * thickness, n,
                         static_cast<float>(i) / static_cast<float>(segments),
                         static_cast<float>(j) / static_cast<float>(sides));
        }
    }
    StitchGrid(*m, segments + 1, sides);
    m->ComputeBounds();
    return m;
}

MeshPtr ProjectUv(const Mesh& mesh) {
    auto m = std::make_shared<Mesh>(mesh);
    m->ComputeBounds();
    Vector3 size = m->boundsMax - m->boundsMin;
    for (Mesh::Vertex& v : m->vertices) {
        // With x from -2 to 2, a vertex at x = 1 gets u = 3 / 4. A mesh without extent along an
        // axis takes the middle of the texture instead of dividing by 0.
        v.u = size.x > 0 ? (v.position.x - m->boundsMin.x) / size.x : 0.5f;
        v.v = size.y > 0 ? (v.position.y - m->boundsMin.y) / size.y : 0.5f;
    }
    return m;
}

MeshBuilder::MeshBuilder(std::string name) {
    mesh_.name = std::move(name);
}

void MeshBuilder::NextSubMesh() {
    mesh_.BeginSubMesh();
}

void MeshBuilder::Add(const Mesh& piece, const Matrix4x4& place, const UvRect& uv) {
    // The first piece opens sub-mesh 0 if NextSubMesh has not, so a mesh of one material needs no
    // call to it.
    if (mesh_.subMeshes.empty())
        mesh_.BeginSubMesh();
    allClosed_ = allClosed_ && piece.closed;
    // Normals go by the inverse transpose, so they stay across the surface under any scale.
    const Matrix4x4 normals = place.inverse().transposed();
    // Must be read before the vertices are appended: the piece's indices count from 0 and are
    // shifted by what the mesh already held.
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Mesh::Vertex& v : piece.vertices)
        mesh_.AddVertex(place.MultiplyPoint(v.position),
                        normals.MultiplyVector(v.normal).normalized(),
                        uv.u0 + v.u * (uv.u1 - uv.u0), uv.v0 + v.v * (uv.v1 - uv.v0));
    // A mirroring placement turns the windings over; keep the outside outside.
    const bool mirrored =
        Vector3::Dot(Vector3::Cross(place.column(0), place.column(1)), place.column(2)) < 0;
    // All sub-meshes of the piece merge into the current one; its own division is not kept.
    auto& into = mesh_.subMeshes.back();
    for (const auto& part : piece.subMeshes)
        for (const Mesh::Triangle& t : part) {
            if (mirrored)
                into.push_back({base + t[0], base + t[2], base + t[1]});
            else
                into.push_back({base + t[0], base + t[1], base + t[2]});
        }
}

MeshPtr MeshBuilder::Build() const {
    // Returns a copy, so the builder can go on adding without changing meshes handed out earlier.
    auto m = std::make_shared<Mesh>(mesh_);
    // allClosed_ starts out true, so a builder without vertices has to be ruled out separately.
    m->closed = allClosed_ && !m->vertices.empty();
    m->ComputeBounds();
    return m;
}

}  // namespace engine
