// Words in the 5 x 7 font the renderer draws texts with, texel for font pixel (or a square of
// texels for each), so a painted word looks like the game's other texts.
#include "tools/Lettering.h"

#include <cmath>

#include "engine/text/BitmapFont.h"

namespace tools {

using engine::BitmapFont;

int LetteringWidth(const std::string& text, int scale) {
    const auto glyphs = static_cast<int>(BitmapFont::Decode(text).size());
    return glyphs > 0 ? (glyphs * BitmapFont::kCellWidth - 1) * scale : 0;
}

void Letter(engine::Texture& into, const std::string& text, float cx, float cy, int scale,
            const engine::Color& ink, const engine::Color* outline) {
    const std::u32string glyphs = BitmapFont::Decode(text);
    const int left = static_cast<int>(std::lround(cx - LetteringWidth(text, scale) / 2.0f));
    const int top = static_cast<int>(std::lround(cy + BitmapFont::kGlyphHeight * scale / 2.0f)) - 1;
    auto lit = [&](int x, int y) {
        // Texel (x, y) of the line, counted from its top left, in font pixels.
        if (x < 0 || y < 0)
            return false;
        const int fx = x / scale, fy = y / scale, glyph = fx / BitmapFont::kCellWidth,
                  col = fx % BitmapFont::kCellWidth;
        if (glyph >= static_cast<int>(glyphs.size()) || col >= BitmapFont::kGlyphWidth ||
            fy >= BitmapFont::kGlyphHeight)
            return false;
        return (BitmapFont::Row(glyphs[static_cast<size_t>(glyph)], fy) & (0x10 >> col)) != 0;
    };
    const int width = LetteringWidth(text, scale), height = BitmapFont::kGlyphHeight * scale;
    for (int y = -1; y <= height; ++y)
        for (int x = -1; x <= width; ++x) {
            const int tx = left + x, ty = top - y;
            if (tx < 0 || ty < 0 || tx >= into.width || ty >= into.height)
                continue;
            if (lit(x, y)) {
                into.SetPixel(tx, ty, ink);
                continue;
            }
            if (!outline)
                continue;
            bool rim = false;
            for (int dy = -1; dy <= 1 && !rim; ++dy)
                for (int dx = -1; dx <= 1 && !rim; ++dx)
                    rim = lit(x + dx, y + dy);
            if (rim)
                into.SetPixel(tx, ty, *outline);
        }
}

}  // namespace tools
