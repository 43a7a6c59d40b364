// Quads that show one atlas cell, and lathed shapes for round bodies.
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

MeshPtr QuadCell(float u0, float v0, float u1, float v1) {
    auto m = std::make_shared<Mesh>(*Mesh::Quad());
    m->name = "QuadCell";
    for (Mesh::Vertex& v : m->vertices) {
        v.u = v.u == 0 ? u0 : u1;
        v.v = v.v == 0 ? v0 : v1;
    }
    return m;
}

MeshPtr FramedTile(float inner, float depth) {
    auto m = std::make_shared<Mesh>();
    m->name = "FramedTile";
    m->closed = depth > 0;
    // The box is centred on z = 0, so its front lies half the depth towards -z: inner 0.8 and
    // depth 0.2 give h = 0.4 and z = -0.1. A negative depth counts as 0, a flat tile.
    const float h = std::clamp(inner, 0.0f, 1.0f) / 2, z = -std::max(depth, 0.0f) / 2;
    const Vector3 front{0, 0, -1};
    // A rectangle of the front face; its texture spans the face, or the rectangle itself.
    auto rect = [&](float x0, float y0, float x1, float y1, bool ownTexture) {
        const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
        std::uint32_t corner[4];
        for (int k = 0; k < 4; ++k) {
            // The face runs from -0.5 to 0.5, so adding 0.5 turns a position into its texture
            // coordinate.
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
    // The bottom and top strips take the full width, the side strips just the height between them,
    // so none overlap. With inner 1 all four have no area.
    rect(-0.5f, -0.5f, 0.5f, -h, false);
    rect(-0.5f, h, 0.5f, 0.5f, false);
    rect(-0.5f, -h, -h, h, false);
    rect(h, -h, 0.5f, h, false);
    if (m->closed) {
        // The sides and the back of the box.
        const Vector3 half{0.5f, 0.5f, -z};
        // Five faces: the one towards -z is left out, as the rectangles above already make it.
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {-1.0f, 1.0f})
                if (axis != 2 || side > 0)
                    m->AddBoxFace(axis, side, half);
    }
    m->ComputeBounds();
    return m;
}

MeshPtr Lathe(std::span<const Vector2> profile, int segments) {
    constexpr float kPi = 3.14159265f;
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
    // Points that all coincide would make the length 0; 1 avoids dividing by it.
    float length = along.back() > 0 ? along.back() : 1;
    for (int i = 0; i < rows; ++i) {
        // The profile's slope at this point, from its neighbours: the normal is across it.
        Vector2 lo = profile[i > 0 ? i - 1 : i], hi = profile[i + 1 < rows ? i + 1 : i];
        float dr = hi.x - lo.x, dy = hi.y - lo.y;
        // One column more than there are segments: the last lies on the first but has u = 1, so
        // the texture does not run backwards across the seam.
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
            // The summed corner normals tell AddTriangle which side is out.
            Vector3 out1 = v[a].normal + v[c].normal + v[d].normal;
            Vector3 out2 = v[a].normal + v[d].normal + v[b].normal;
            m->AddTriangle(a, c, d, out1);
            m->AddTriangle(a, d, b, out2);
        }
    m->ComputeBounds();
    return m;
}

}  // namespace engine
