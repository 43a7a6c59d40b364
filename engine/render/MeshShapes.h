#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace engine {

// Shapes built from a few numbers, for scene data that needs more than the built-in ones.

// A unit quad like Mesh::Quad that shows the texture rectangle [u0, u1] x [v0, v1]: a cell of
// an atlas.
MeshPtr QuadCell(float u0, float v0, float u1, float v1);

// A unit tile like Mesh::Quad (facing -z) in two sub-meshes: 0 the middle square of side
// `inner`, showing the whole texture; 1 the frame around it, showing the texture where it
// lies on the face. With a depth above 0 it is a closed box that deep, its sides and back
// in sub-mesh 1 too.
MeshPtr FramedTile(float inner, float depth = 0);

// A surface of revolution around y through the profile points (radius, height), listed from
// the bottom up, with `segments` steps around; u runs around, v along the profile. A profile
// that starts and ends on the axis (radius 0) makes a closed shape.
MeshPtr Lathe(std::span<const Vector2> profile, int segments = 16);

}  // namespace engine
