#pragma once

#include <span>
#include <string>

#include "engine/geometry/Mesh.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

// Shapes built from a few numbers, for scene data that needs more than the built-in ones.

// A unit quad like Mesh::Quad that shows the texture rectangle [u0, u1] x [v0, v1]: a cell of
// an atlas. u0 > u1 (or v0 > v1) shows the cell mirrored.
MeshPtr QuadCell(float u0, float v0, float u1, float v1);

// A unit quad like Mesh::Quad with a border `margin` wide all round, where the texture's edge
// rows and columns stretch outwards: a picture that reaches past its own edges.
MeshPtr StretchedQuad(float margin);

// A unit tile like Mesh::Quad (facing -z) in two sub-meshes: 0 the middle square of side
// `inner`, showing the whole texture; 1 the frame around it, showing the texture where it
// lies on the face. With a depth above 0 it is a closed box that deep, its sides and back
// in sub-mesh 1 too.
MeshPtr FramedTile(float inner, float depth = 0);

// A surface of revolution around y through the profile points (radius, height), listed from
// the bottom up, with `segments` steps around; u runs around, v along the profile. A profile
// that starts and ends on the axis (radius 0) makes a closed shape.
MeshPtr Lathe(std::span<const Vector2> profile, int segments = 16);

// One ring of a loft: an ellipse at height y around the point (x, z), with half sizes rx
// across and rz in depth.
struct LoftRing {
    float y = 0, rx = 0, rz = 0, x = 0, z = 0;
};

// A surface through a stack of horizontal ellipses listed from the bottom up, with `segments`
// steps around; a ring of size 0 closes its end, and a loft closed at both ends is a closed
// shape. u runs around y (0 at +x, a quarter at +z), v along the stack.
MeshPtr Loft(std::span<const LoftRing> rings, int segments = 16);

// An ellipsoid of the given half sizes; u runs around y, v from the bottom up.
MeshPtr Ellipsoid(const Vector3& center, const Vector3& radii, int segments = 16, int rings = 8);

// A tube from a to b whose radius runs from radiusA to radiusB; with round ends it is closed
// by a half ball at each end (a capsule when the radii are equal), else open at both. u runs
// around the axis, v from a to b.
MeshPtr Tube(const Vector3& a, const Vector3& b, float radiusA, float radiusB, bool roundEnds,
             int segments = 12);

// A placement that turns y onto the direction from `from` to `to` and moves the origin to
// `from`, without scaling: for shapes built around y that should lie along a line.
Matrix4x4 AlongLine(const Vector3& from, const Vector3& to);

// A closed ring around y: a tube of radius `thickness` bent into a circle of radius `radius`.
// u runs around y, v around the tube.
MeshPtr Torus(float radius, float thickness, int segments = 24, int sides = 8);

// A rectangle of the texture, for the pieces of a built mesh.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// The texture coordinates of a mesh replaced by a projection along z: u follows x and v
// follows y across the mesh's bounds (a picture laid on the shape from the front).
MeshPtr ProjectUv(const Mesh& mesh);

// Pieces put together into one mesh: each placed by a matrix (a mirroring one too) and given a
// rectangle of the texture. Pieces go to the current sub-mesh, so a renderer's material slot i
// draws what was added after the i-th NextSubMesh.
class MeshBuilder {
  public:
    explicit MeshBuilder(std::string name);

    // Pieces added from here on form the next sub-mesh.
    void NextSubMesh();
    // Adds a piece moved by `place`, its texture coordinates squeezed into `uv`.
    void Add(const Mesh& piece, const Matrix4x4& place = Matrix4x4::identity(),
             const UvRect& uv = {});
    void Add(const MeshPtr& piece, const Matrix4x4& place = Matrix4x4::identity(),
             const UvRect& uv = {}) {
        Add(*piece, place, uv);
    }
    // The mesh so far, closed when every piece is.
    MeshPtr Build() const;

  private:
    Mesh mesh_;
    bool allClosed_ = true;
};

}  // namespace engine
