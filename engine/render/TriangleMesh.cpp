/*
 * Builds the quad, box, sphere and capsule as indexed triangle lists around the origin, all within
 * the first call of For, which then hands out the same four objects. The box and the round shapes
 * pass their triangles through AddTriangle, which reads the corners already stored and settles the
 * winding, so their builders need not care about corner order. The quad is flat and writes its
 * triangles itself. Sphere and capsule come from one routine that differs only by a stretch.
 */
#include "engine/render/TriangleMesh.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

using Vertex = TriangleMesh::Vertex;

// The three vertices must already be in the mesh, since their positions decide whether the
// triangle is kept and which way round it goes.
void AddTriangle(TriangleMesh& m, int a, int b, int c) {
    Vector3 pa = m.vertices[a].position, pb = m.vertices[b].position, pc = m.vertices[c].position;
    Vector3 normal = Vector3::Cross(pb - pa, pc - pa);
    // Pole rows collapse to a point; their sliver triangles draw nothing.
    if (normal.sqrMagnitude() < 1e-12f)
        return;
    // Every closed shape here is convex around its centre, so outward is away from it.
    if (Vector3::Dot(normal, pa + pb + pc) < 0)
        std::swap(b, c);
    // Indices are stored in 16 bits; the largest shape here, the capsule, has 10 x 17 = 170
    // vertices.
    m.triangles.push_back({static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b),
                           static_cast<std::uint16_t>(c)});
}

// The corners must go round the face in order, because it is split along the diagonal from corner
// 0 to corner 2.
void AddQuad(TriangleMesh& m, const Vertex (&corners)[4]) {
    int base = static_cast<int>(m.vertices.size());
    for (const Vertex& v : corners)
        m.vertices.push_back(v);
    AddTriangle(m, base, base + 1, base + 2);
    AddTriangle(m, base, base + 2, base + 3);
}

TriangleMesh Quad() {
    TriangleMesh m;
    m.vertices = {{{-0.5f, -0.5f, 0}, 0, 0},
                  {{0.5f, -0.5f, 0}, 1, 0},
                  {{0.5f, 0.5f, 0}, 1, 1},
                  {{-0.5f, 0.5f, 0}, 0, 1}};
    // Written directly: the quad's plane passes through the origin, so AddTriangle's outward test
    // would always come to 0 and decide nothing.
    m.triangles = {{0, 1, 2}, {0, 2, 3}};
    return m;
}

TriangleMesh Box() {
    TriangleMesh m;
    m.closed = true;
    // Each face in its own four corners so it carries the whole texture.
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f}) {
            // The two axes spanning the face: for axis 2 they are 0 and 1.
            int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            Vertex corners[4];
            const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
            for (int k = 0; k < 4; ++k) {
                Vector3 p;
                p[axis] = side;
                p[ua] = us[k] - 0.5f;
                p[va] = vs[k] - 0.5f;
                corners[k] = {p, us[k], vs[k]};
            }
            AddQuad(m, corners);
        }
    return m;
}

// Rings of latitude around y; a capsule is a sphere pulled apart at its equator.
TriangleMesh Round(float halfStretch) {
    constexpr int kSegments = 16, kRings = 8;
    constexpr float kPi = 3.14159265f;
    TriangleMesh m;
    m.closed = true;
    // The full height, 1 for the sphere and 2 for the capsule, which scales y so that v runs from
    // 0 at the bottom to 1 at the top.
    float height = 1 + 2 * halfStretch;
    // The equator appears twice when stretched, once for each half.
    std::vector<float> angles, offsets;
    for (int r = 0; r <= kRings; ++r) {
        float a = kPi * static_cast<float>(r) / kRings;
        // The extra equator ring goes up by halfStretch and the usual one below goes down by it;
        // the band between them is the capsule's straight side.
        if (halfStretch > 0 && r == kRings / 2) {
            angles.push_back(a);
            offsets.push_back(halfStretch);
        }
        angles.push_back(a);
        offsets.push_back(r < kRings / 2 ? halfStretch : -halfStretch);
    }
    int rings = static_cast<int>(angles.size());
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s <= kSegments; ++s) {
            // The last column, s = 16, lies where the first does but has u = 1 instead of 0;
            // sharing vertices there would squeeze the whole texture backwards into the last
            // segment.
            float lon = 2 * kPi * static_cast<float>(s) / kSegments;
            float ringRadius = 0.5f * std::sin(angles[r]);
            Vector3 p{ringRadius * std::cos(lon), 0.5f * std::cos(angles[r]) + offsets[r],
                      ringRadius * std::sin(lon)};
            m.vertices.push_back({p, static_cast<float>(s) / kSegments, p.y / height + 0.5f});
        }
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // A ring holds kSegments + 1 vertices, so c and d lie one ring below a and b.
            int a = r * (kSegments + 1) + s, b = a + 1;
            int c = a + kSegments + 1, d = c + 1;
            AddTriangle(m, a, c, d);
            AddTriangle(m, a, d, b);
        }
    return m;
}

}  // namespace

const TriangleMesh& TriangleMesh::For(Renderer::Mesh shape) {
    static const TriangleMesh quad = Quad(), box = Box(), sphere = Round(0), capsule = Round(0.5f);
    switch (shape) {
        case Renderer::Mesh::Box:
            return box;
        case Renderer::Mesh::Sphere:
            return sphere;
        case Renderer::Mesh::Capsule:
            return capsule;
        case Renderer::Mesh::Quad:
            break;
    }
    return quad;
}

}  // namespace engine
