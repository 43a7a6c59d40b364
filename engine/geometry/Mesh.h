#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Triangles in an object's local space, split into sub-meshes: a renderer's material slot i
// draws sub-mesh i, and slots past the last sub-mesh draw the last one again (so a one-part
// mesh with two materials draws the second over the first).
struct Mesh {
    // A corner with its outward normal and texture coordinates.
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        float u = 0, v = 0;
    };
    using Triangle = std::array<std::uint32_t, 3>;

    std::string name;
    // The corners, shared by the triangles of every sub-mesh.
    std::vector<Vertex> vertices;
    // Three corner indices a triangle, one list a sub-mesh.
    std::vector<std::vector<Triangle>> subMeshes;
    // Closed shapes show only their outside, wound clockwise on screen; open ones both faces.
    bool closed = false;
    // Corners of the box around every vertex, in local space.
    Vector3 boundsMin, boundsMax;

    // Appends a corner and returns its index.
    std::uint32_t AddVertex(const Vector3& position, const Vector3& normal, float u, float v);
    // Appends a triangle to the last sub-mesh (starting one when there is none), wound so that
    // its face turns towards `outside`; degenerate triangles are dropped.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outside);
    // Appends the face of a box centred on the origin (half its size in each axis) that lies
    // across an axis on one side (-1 or 1), with the whole texture on it.
    void AddBoxFace(int axis, float side, const Vector3& half);
    // Starts the sub-mesh that the next triangles go to.
    void BeginSubMesh() { subMeshes.emplace_back(); }
    // Sets the bounds from the vertices; call once the vertices are in.
    void ComputeBounds();

    // The built-in shapes, built once and shared: quad = unit square x, y in [-0.5, 0.5] at
    // z 0 facing -z; box = unit cube; sphere of diameter 1; capsule 1 wide and 2 tall; all
    // centred, each one sub-mesh.
    static std::shared_ptr<const Mesh> Quad();
    static std::shared_ptr<const Mesh> Box();
    static std::shared_ptr<const Mesh> Sphere();
    static std::shared_ptr<const Mesh> Capsule();
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
