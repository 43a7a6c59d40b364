/*
 * Breaks a text into lines of glyphs and measures them, giving the object-space size of one font
 * pixel and the world box around the block. The line breaking feeds both results: the pixel size
 * shrinks until the block meets its maximum size, and the box is laid out in font pixels, scaled
 * by that size and carried through the world matrix. Nothing is cached, so a call sees the fields
 * as they are now.
 */
#include "engine/components/TextMesh.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"

namespace engine {

std::vector<GlyphLine> TextMesh::lines(const Color& tint) const {
    return BreakLines(ReadGlyphs(text, tint, false), 0);
}

float TextMesh::fontPixel() const {
    return fontPixel(lines(color));
}

float TextMesh::fontPixel(const std::vector<GlyphLine>& lines) const {
    // Ten points are one character unit: fontSize 30 gives 3, while 0 gives 1.
    const float size = fontSize > 0 ? static_cast<float>(fontSize) / 10 : 1;
    const float unit = characterSize * size / BitmapFont::kCellHeight;
    if (!(maxWidth > 0) && !(maxHeight > 0))
        return unit;
    size_t longest = 0;
    for (const GlyphLine& l : lines)
        longest = std::max(longest, l.size());
    if (longest == 0)
        return unit;
    // The block's size in font pixels, as bounds() measures it.
    const float wide = static_cast<float>(longest) * BitmapFont::kCellWidth - 1;
    const float tall = static_cast<float>(lines.size()) * BitmapFont::kCellHeight - 1;
    // Starting at 1 lets the limits shrink the block but never enlarge it. A block 20 units wide
    // with maxWidth 10 gives a fit of 0.5.
    float fit = 1;
    if (maxWidth > 0)
        fit = std::min(fit, maxWidth / (wide * unit));
    if (maxHeight > 0)
        fit = std::min(fit, maxHeight / (tall * unit));
    return unit * fit;
}

Bounds TextMesh::bounds() const {
    if (text.empty())
        return {transform().position(), {}};
    // The lines as the renderer draws them.
    const std::vector<GlyphLine> lines = this->lines(color);
    const int count = static_cast<int>(lines.size());
    const LinePlace first = PlaceLine(anchor, 0, 0, 0, 0, count);
    const float top = first.top;
    const float bottom = top - (static_cast<float>(count) * BitmapFont::kCellHeight - 1);
    // Kept only when every line is empty, which leaves a box of no width.
    float left = first.left, right = left;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        const int glyphs = static_cast<int>(lines[i].size());
        if (glyphs == 0)
            continue;
        const float x = PlaceLine(anchor, 0, 0, glyphs, i, count).left;
        const float end = x + static_cast<float>(glyphs) * BitmapFont::kCellWidth - 1;
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, end) : end;
        any = true;
    }
    const float unit = fontPixel(lines);
    const Matrix4x4 world = transform().localToWorldMatrix();
    Vector3 lo, hi;
    // Bit 0 of corner picks right or left and bit 1 top or bottom. All four are needed because a
    // rotated block can have its extremes at any of them.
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
