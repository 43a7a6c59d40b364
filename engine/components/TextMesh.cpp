#include "engine/components/TextMesh.h"

#include <algorithm>

#include "engine/render/BitmapFont.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr float kCellWidth = BitmapFont::kCellWidth;
constexpr float kCellHeight = BitmapFont::kCellHeight;

// Font pixels a line of that many glyphs spans, less the blank column after the last.
float LineWidth(int glyphs) {
    return glyphs == 0 ? 0 : static_cast<float>(glyphs) * kCellWidth - 1;
}

}  // namespace

float TextMesh::fontPixel() const {
    const float size = fontSize > 0 ? static_cast<float>(fontSize) / 10 : 1;
    return characterSize * size / kCellHeight;
}

TextMesh::LinePlace TextMesh::PlaceLine(int glyphs, int line, int lines) const {
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    const float width = LineWidth(glyphs);
    const float blockHeight = static_cast<float>(lines) * kCellHeight - 1;
    const float left = column == 0 ? 0 : column == 1 ? -width / 2 : -width;
    const float top = row == 0 ? 0 : row == 1 ? blockHeight / 2 : blockHeight;
    return {left, top - static_cast<float>(line) * kCellHeight};
}

Bounds TextMesh::bounds() const {
    if (text.empty())
        return {transform().position(), {}};
    const std::vector<std::u32string> lines = BitmapFont::Lines(text);
    const int count = static_cast<int>(lines.size());
    float left = 0, right = 0;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        const int glyphs = static_cast<int>(lines[i].size());
        if (glyphs == 0)
            continue;
        const float x = PlaceLine(glyphs, i, count).left;
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x + LineWidth(glyphs)) : x + LineWidth(glyphs);
        any = true;
    }
    if (!any)
        left = right = PlaceLine(0, 0, count).left;
    const float top = PlaceLine(0, 0, count).top;
    const float bottom = top - (static_cast<float>(count) * kCellHeight - 1);
    const float unit = fontPixel();
    const Matrix4x4 world = transform().localToWorldMatrix();
    Vector3 lo, hi;
    for (int corner = 0; corner < 4; ++corner) {
        const Vector3 p = world.MultiplyPoint(
            {(corner & 1 ? right : left) * unit, (corner & 2 ? top : bottom) * unit, 0});
        for (int a = 0; a < 3; ++a) {
            lo[a] = corner == 0 ? p[a] : std::min(lo[a], p[a]);
            hi[a] = corner == 0 ? p[a] : std::max(hi[a], p[a]);
        }
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine
