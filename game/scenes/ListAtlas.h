#pragma once

// List pictures: the material set of a list is an atlas of 3 x 3 cells, and template child N
// of the templates holder shows cell N, so each entry shows its own item.

#include "engine/geometry/MeshShapes.h"

namespace game::scenes {

inline constexpr int kAtlasColumns = 3;
inline constexpr int kAtlasCells = kAtlasColumns * kAtlasColumns;

// Cell n's rectangle of an atlas, counted from the top left across and then down, kept a
// little inside its edges so no neighbour shows at its rim.
inline engine::UvRect AtlasCell(int n) {
    constexpr float kCell = 1.0f / kAtlasColumns, kInset = 0.004f;
    float u0 = static_cast<float>(n % kAtlasColumns) * kCell;
    float v1 = 1 - static_cast<float>(n / kAtlasColumns) * kCell;
    return {u0 + kInset, v1 - kCell + kInset, u0 + kCell - kInset, v1 - kInset};
}

// A list entry's quad showing cell n. Entries hang mirrored in x (local scale -1 under their
// holder), so the cell is laid on mirrored and reads the right way round on screen.
inline engine::MeshPtr CellQuad(int n) {
    engine::UvRect c = AtlasCell(n);
    return engine::QuadCell(c.u1, c.v0, c.u0, c.v1);
}

}  // namespace game::scenes
