#pragma once

// A frame as the software renderer records it before filling: its steps in drawing order over
// the clip-space vertices and the shadings they name. The renderer hands it out so that another
// rasterizer can draw the very same frame (same triangles, textures and states) to compare with.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Rasterizer.h"

namespace engine {

struct FrameStep {
    enum class Kind : std::uint8_t { Viewport, ClearColor, ClearDepth, Shade, Triangles };
    using Triangle = std::array<std::uint32_t, 3>;
    Kind kind;
    // The windings the triangles keep.
    Faces faces = Faces::Both;
    // Triangles: the first vertex their corners count from in a, how many in b. Shade: an index
    // into shadings, the object's number (from 1) and whether its pixels count. ClearColor: the
    // colour's bytes, red lowest. Viewport: the pixel rectangle's x0 and y0 in a, x1 and y1 in
    // b, 16 bits each.
    std::uint32_t a = 0, b = 0, c = 0;
    // Triangles: their corners. The lists belong to the scene's meshes (and, for texts, to the
    // renderer) and live as long as those.
    const Triangle* triangles = nullptr;
};

struct RecordedFrame {
    // The screen: clears and viewports lie within it.
    int width = 0, height = 0;
    std::vector<ClipVertex> vertices;
    // Their textures belong to the scene's materials and live as long as those.
    std::vector<Shading> shadings;
    std::vector<FrameStep> steps;
};

}  // namespace engine
