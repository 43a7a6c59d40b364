// Quads that show one atlas cell, lathed and round shapes, and meshes built from pieces.
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

MeshPtr QuadCell(float u0, float v0, float u1, float v1) {
    auto m = std::make_shared<Mesh>(*Mesh::Quad());
    m->name = "QuadCell";
    for (Mesh::Vertex& v : m->vertices) {
        v.u = v.u == 0 ? u0 : u1;
        v.v = v.v == 0 ? v0 : v1;
    }
    return m;
}

MeshPtr Lathe(std::span<const Vector2> profile, int segments) {
    auto m = std::make_shared<Mesh>();
    m->name = "Lathe";
    int rows = static_cast<int>(profile.size());
    if (rows < 2 || segments < 3)
        return m;
    m->closed = profile.front().x == 0 && profile.back().x == 0;
    // Length along the profile, for v.
    std::vector<float> along(profile.size(), 0);
    for (int i = 1; i < rows; ++i)
        along[i] = along[i - 1] + Vector2::Distance(profile[i], profile[i - 1]);
    float length = along.back() > 0 ? along.back() : 1;
    for (int i = 0; i < rows; ++i) {
        // The profile's slope at this point, from its neighbours: the normal is across it.
        Vector2 lo = profile[i > 0 ? i - 1 : i], hi = profile[i + 1 < rows ? i + 1 : i];
        float dr = hi.x - lo.x, dy = hi.y - lo.y;
        for (int s = 0; s <= segments; ++s) {
            float lon = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            float c = std::cos(lon), sn = std::sin(lon);
            Vector3 p{profile[i].x * c, profile[i].y, profile[i].x * sn};
            Vector3 n = Vector3{dy * c, -dr, dy * sn}.normalized();
            m->AddVertex(p, n, static_cast<float>(s) / static_cast<float>(segments),
                         along[i] / length);
        }
    }
    auto index = [segments](int row, int s) {
        return static_cast<std::uint32_t>(row * (segments + 1) + s);
    };
    for (int i = 0; i + 1 < rows; ++i)
        for (int s = 0; s < segments; ++s) {
            std::uint32_t a = index(i, s), b = index(i, s + 1), c = index(i + 1, s),
                          d = index(i + 1, s + 1);
            const auto& v = m->vertices;
            Vector3 out1 = v[a].normal + v[c].normal + v[d].normal;
            Vector3 out2 = v[a].normal + v[d].normal + v[b].normal;
            m->AddTriangle(a, c, d, out1);
            m->AddTriangle(a, d, b, out2);
        }
    m->ComputeBounds();
    return m;
}

MeshPtr Ellipsoid(const Vector3& center, const Vector3& radii, int segments, int rings) {
    std::vector<Vector2> profile;
    for (int r = 0; r <= rings; ++r) {
        float a = kPi * static_cast<float>(r) / static_cast<float>(rings);
        profile.emplace_back(std::sin(a), -std::cos(a));
    }
    // The poles sit exactly on the axis, so the shape is closed.
    profile.front().x = profile.back().x = 0;
    MeshBuilder b("Ellipsoid");
    b.Add(Lathe(profile, segments), Matrix4x4::TRS(center, Quaternion::identity(), radii));
    return b.Build();
}

MeshPtr Tube(const Vector3& a, const Vector3& b, float radiusA, float radiusB, bool roundEnds,
             int segments) {
    float length = Vector3::Distance(a, b);
    std::vector<Vector2> profile;
    constexpr int kEndSteps = 4;
    if (roundEnds) {
        for (int i = 0; i <= kEndSteps; ++i) {
            float t = 0.5f * kPi * static_cast<float>(i) / kEndSteps;
            profile.emplace_back(radiusA * std::sin(t), -radiusA * std::cos(t));
        }
        for (int i = kEndSteps; i >= 0; --i) {
            float t = 0.5f * kPi * static_cast<float>(i) / kEndSteps;
            profile.emplace_back(radiusB * std::sin(t), length + radiusB * std::cos(t));
        }
        profile.front().x = profile.back().x = 0;
    } else {
        profile = {{radiusA, 0}, {radiusB, length}};
    }
    // The profile's y axis turned onto a -> b.
    Vector3 up = length > 0 ? (b - a) / length : Vector3::up();
    Vector3 ref = std::fabs(up.z) < 0.9f ? Vector3::forward() : Vector3::right();
    Vector3 side = Vector3::Cross(up, ref).normalized();
    Vector3 front = Vector3::Cross(side, up);
    Matrix4x4 place;
    for (int i = 0; i < 3; ++i) {
        place.m[i][0] = side[i];
        place.m[i][1] = up[i];
        place.m[i][2] = front[i];
        place.m[i][3] = a[i];
    }
    MeshBuilder out("Tube");
    out.Add(Lathe(profile, segments), place);
    return out.Build();
}

MeshPtr Torus(float radius, float thickness, int segments, int sides) {
    auto m = std::make_shared<Mesh>();
    m->name = "Torus";
    m->closed = true;
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    for (int i = 0; i <= segments; ++i) {
        float around = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        for (int j = 0; j <= sides; ++j) {
            float across = 2 * kPi * static_cast<float>(j) / static_cast<float>(sides);
            Vector3 n{std::cos(across) * std::cos(around), std::sin(across),
                      std::cos(across) * std::sin(around)};
            Vector3 centre{radius * std::cos(around), 0, radius * std::sin(around)};
            m->AddVertex(centre + n * thickness, n,
                         static_cast<float>(i) / static_cast<float>(segments),
                         static_cast<float>(j) / static_cast<float>(sides));
        }
    }
    auto index = [sides](int i, int j) { return static_cast<std::uint32_t>(i * (sides + 1) + j); };
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            std::uint32_t a = index(i, j), b = index(i, j + 1), c = index(i + 1, j),
                          d = index(i + 1, j + 1);
            const auto& v = m->vertices;
            m->AddTriangle(a, c, d, v[a].normal + v[c].normal + v[d].normal);
            m->AddTriangle(a, d, b, v[a].normal + v[d].normal + v[b].normal);
        }
    m->ComputeBounds();
    return m;
}

MeshPtr ProjectUv(const Mesh& mesh) {
    auto m = std::make_shared<Mesh>(mesh);
    m->ComputeBounds();
    Vector3 size = m->boundsMax - m->boundsMin;
    for (Mesh::Vertex& v : m->vertices) {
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
    if (mesh_.subMeshes.empty())
        mesh_.BeginSubMesh();
    allClosed_ = allClosed_ && piece.closed;
    // Normals go by the inverse transpose, so they stay across the surface under any scale.
    const Matrix4x4 normals = place.inverse().transposed();
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Mesh::Vertex& v : piece.vertices)
        mesh_.AddVertex(place.MultiplyPoint(v.position),
                        normals.MultiplyVector(v.normal).normalized(),
                        uv.u0 + v.u * (uv.u1 - uv.u0), uv.v0 + v.v * (uv.v1 - uv.v0));
    // A mirroring placement turns the windings over; keep the outside outside.
    const bool mirrored =
        Vector3::Dot(Vector3::Cross(place.column(0), place.column(1)), place.column(2)) < 0;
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
    auto m = std::make_shared<Mesh>(mesh_);
    m->closed = allClosed_ && !m->vertices.empty();
    m->ComputeBounds();
    return m;
}

}  // namespace engine
