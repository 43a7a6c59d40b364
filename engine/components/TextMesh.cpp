#include "engine/components/TextMesh.h"

#include <algorithm>

#include "engine/render/BitmapFont.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Measured in the renderer's font cells: a line is one cell tall and characterSize world units
// high.
constexpr float kCellWidth = BitmapFont::kCellWidth;
constexpr float kCellHeight = BitmapFont::kCellHeight;

// Code points, so a multi-byte letter takes one glyph.
int Glyphs(const std::string& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from; i < to; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            ++n;
    return n;
}

}  // namespace

Bounds TextMesh::bounds() const {
    int widest = 0;
    int lines = 1;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        widest = std::max(widest, Glyphs(text, start, end));
        ++lines;
    }
    widest = std::max(widest, Glyphs(text, start, text.size()));
    const float size = fontSize > 0 ? static_cast<float>(fontSize) / 10 : 1;
    const float unit = characterSize * size / kCellHeight;
    auto extent = [&](int cells, float cell) {
        return cells == 0 ? 0 : (static_cast<float>(cells) * cell - 1) * unit / 2;
    };
    const Vector3 half{extent(widest, kCellWidth), extent(text.empty() ? 0 : lines, kCellHeight),
                       0};
    const Matrix4x4 world = transform().localToWorldMatrix();
    Vector3 lo, hi;
    for (int corner = 0; corner < 4; ++corner) {
        const Vector3 p =
            world.MultiplyPoint({corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, 0});
        for (int a = 0; a < 3; ++a) {
            lo[a] = corner == 0 ? p[a] : std::min(lo[a], p[a]);
            hi[a] = corner == 0 ? p[a] : std::max(hi[a], p[a]);
        }
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine
