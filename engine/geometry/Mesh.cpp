// Mesh building blocks and the built-in shapes every renderer starts with.
#include "engine/geometry/Mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

std::uint32_t Mesh::AddVertex(const Vector3& position, const Vector3& normal, float u, float v) {
    vertices.push_back({position, normal, u, v});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

// The three indices must already be in vertices. A dropped triangle leaves the sub-meshes
// untouched.
void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outside) {
    Vector3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
    // The cross product is twice the triangle's area long, so the limit of 1e-12 on its square
    // drops areas below about 5e-7.
    Vector3 normal = Vector3::Cross(pb - pa, pc - pa);
    // Pole rows collapse to a point; their sliver triangles draw nothing.
    if (normal.sqrMagnitude() < 1e-12f)
        return;
    // Swapping two corners reverses the normal, so callers may pass them in either order.
    if (Vector3::Dot(normal, outside) < 0)
        std::swap(b, c);
    if (subMeshes.empty())
        BeginSubMesh();
    subMeshes.back().push_back({a, b, c});
}

void Mesh::AddBoxFace(int axis, float side, const Vector3& half) {
    // In its own four corners so that it carries the whole texture.
    int ua = (axis + 1) % 3, va = (axis + 2) % 3;
    Vector3 normal;
    normal[axis] = side;
    // The corners go around the face, and us * 2 - 1 turns 0 and 1 into -1 and 1. For axis 0, u
    // runs along y and v along z, so with side 1 and halves of 0.5 the first corner is (0.5, -0.5,
    // -0.5).
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    std::uint32_t corner[4];
    for (int k = 0; k < 4; ++k) {
        Vector3 p;
        p[axis] = side * half[axis];
        p[ua] = (us[k] * 2 - 1) * half[ua];
        p[va] = (vs[k] * 2 - 1) * half[va];
        corner[k] = AddVertex(p, normal, us[k], vs[k]);
    }
    // Both sides of an axis list their corners in the same order, so one of them would face
    // inwards if AddTriangle did not turn it by the normal.
    AddTriangle(corner[0], corner[1], corner[2], normal);
    AddTriangle(corner[0], corner[2], corner[3], normal);
}

void Mesh::ComputeBounds() {
    // Starting at a vertex rather than at zero keeps the origin out of the box of a mesh that lies
    // away from it; an empty mesh gets a box of zero size.
    boundsMin = boundsMax = vertices.empty() ? Vector3{} : vertices[0].position;
    for (const Vertex& v : vertices)
        for (int a = 0; a < 3; ++a) {
            boundsMin[a] = std::min(boundsMin[a], v.position[a]);
            boundsMax[a] = std::max(boundsMax[a], v.position[a]);
        }
}

namespace {

Mesh MakeQuad() {
    Mesh m;
    m.name = "Quad";
    const Vector3 facing{0, 0, -1};
    m.AddVertex({-0.5f, -0.5f, 0}, facing, 0, 0);
    m.AddVertex({0.5f, -0.5f, 0}, facing, 1, 0);
    m.AddVertex({0.5f, 0.5f, 0}, facing, 1, 1);
    m.AddVertex({-0.5f, 0.5f, 0}, facing, 0, 1);
    // These indices bypass AddTriangle, so nothing turns them towards the normal; closed stays
    // false, and an open shape shows both faces.
    m.subMeshes = {{{0, 1, 2}, {0, 2, 3}}};
    m.ComputeBounds();
    return m;
}

Mesh MakeBox() {
    Mesh m;
    m.name = "Cube";
    m.closed = true;
    // Six faces with four corners of their own make 24 vertices and 12 triangles, so each face
    // keeps a flat normal.
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f})
            m.AddBoxFace(axis, side, {0.5f, 0.5f, 0.5f});
    m.ComputeBounds();
    return m;
}

// Rings of latitude around y; a capsule is a sphere pulled apart at its equator.
Mesh MakeRound(float halfStretch) {
    constexpr int kSegments = 16, kRings = 8;
    Mesh m;
    m.name = halfStretch > 0 ? "Capsule" : "Sphere";
    m.closed = true;
    float height = 1 + 2 * halfStretch;
    // The equator appears twice when stretched, once for each half.
    std::vector<float> angles, offsets;
    // Angles run from the top pole to the bottom one. A sphere gets 9 rows and a capsule 10: its
    // equator comes first at y = 0.5, then at -0.5, and the strip between the two is the straight
    // wall.
    for (int r = 0; r <= kRings; ++r) {
        float a = Mathf::PI * static_cast<float>(r) / kRings;
        if (halfStretch > 0 && r == kRings / 2) {
            angles.push_back(a);
            offsets.push_back(halfStretch);
        }
        angles.push_back(a);
        offsets.push_back(r < kRings / 2 ? halfStretch : -halfStretch);
    }
    int rings = static_cast<int>(angles.size());
    // Each row has 17 vertices for 16 segments: the last lies on the first but has u = 1 instead
    // of 0, so the texture does not run backwards across the seam.
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s <= kSegments; ++s) {
            float lon = 2 * Mathf::PI * static_cast<float>(s) / kSegments;
            float ringRadius = 0.5f * std::sin(angles[r]);
            // The point on the unstretched sphere also serves as the normal; taken after the
            // offset, it would tilt on the capsule's caps and wall.
            Vector3 around{ringRadius * std::cos(lon), 0.5f * std::cos(angles[r]),
                           ringRadius * std::sin(lon)};
            Vector3 p{around.x, around.y + offsets[r], around.z};
            m.AddVertex(p, around.normalized(), static_cast<float>(s) / kSegments,
                        p.y / height + 0.5f);
        }
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // Rows are 17 vertices apart: r = 1, s = 2 gives a = 19 and b = 20, with c = 36 and d
            // = 37 below them.
            auto a = static_cast<std::uint32_t>(r * (kSegments + 1) + s), b = a + 1;
            std::uint32_t c = a + kSegments + 1, d = c + 1;
            // Convex around its centre, so outward is away from it.
            Vector3 ac = m.vertices[a].position + m.vertices[c].position,
                    bd = m.vertices[b].position + m.vertices[d].position;
            // The sum of three corners is three times their centre, and only its direction matters
            // to AddTriangle. At the poles one triangle of each pair collapses and is dropped.
            m.AddTriangle(a, c, d, ac + m.vertices[d].position);
            m.AddTriangle(a, d, b, bd + m.vertices[a].position);
        }
    m.ComputeBounds();
    return m;
}

}  // namespace

// The static is built on the first call, once even with several threads, and shared from then on
// as const; a caller who wants to change it has to copy the mesh.
MeshPtr Mesh::Quad() {
    static const MeshPtr mesh = std::make_shared<const Mesh>(MakeQuad());
    return mesh;
}

MeshPtr Mesh::Box() {
    static const MeshPtr mesh = std::make_shared<const Mesh>(MakeBox());
    return mesh;
}

MeshPtr Mesh::Sphere() {
    static const MeshPtr mesh = std::make_shared<const Mesh>(MakeRound(0));
    return mesh;
}

MeshPtr Mesh::Capsule() {
    // Half a unit of stretch each way gives a height of 1 + 2 * 0.5 = 2.
    static const MeshPtr mesh = std::make_shared<const Mesh>(MakeRound(0.5f));
    return mesh;
}

}  // namespace engine
