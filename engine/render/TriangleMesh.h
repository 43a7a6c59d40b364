#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/components/Renderer.h"
#include "engine/math/Vector3.h"

namespace engine {

// The triangles of one of the renderer's built-in shapes, in the object's local space.
struct TriangleMesh {
    // A corner with its texture coordinates.
    struct Vertex {
        Vector3 position;
        float u = 0, v = 0;
    };
    // The corners, shared by the triangles.
    std::vector<Vertex> vertices;
    // Three corner indices a triangle.
    std::vector<std::array<std::uint16_t, 3>> triangles;
    // Closed shapes show only their outside; the quad shows both faces.
    bool closed = false;

    // Built once, shared by every renderer. Closed shapes have their triangles wound so that
    // the outside appears clockwise on screen.
    static const TriangleMesh& For(Renderer::Mesh shape);
};

}  // namespace engine
