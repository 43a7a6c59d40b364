#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/TextAnchor.h"

namespace engine {

// A character to draw in its colour.
struct Glyph {
    char32_t c = U' ';
    Color color;
};
using GlyphLine = std::vector<Glyph>;

// The characters of a UTF-8 text in its colour. With rich text, <color=...>...</color> colours
// what it encloses (#RRGGBB, #RRGGBBAA or a name: black, blue, green, grey, orange, red, white,
// yellow) and <b>, <i>, <size=N> and their ends are dropped; any other markup shows as it is.
std::vector<Glyph> ReadGlyphs(const std::string& utf8, const Color& color, bool rich);

// Lines at '\n' ('\r' dropped) and, when maxGlyphs is above 0, between words so that no line
// holds more glyphs; a word longer than a line breaks where the line is full. The blanks at a
// break between words are dropped.
std::vector<GlyphLine> BreakLines(const std::vector<Glyph>& glyphs, int maxGlyphs);

// Where line `line` of a block of `lines` sits, in font pixels from the object's origin: the
// left edge of a line of `glyphs` characters and its top, the block aligned by `anchor` in a
// box of width x height font pixels centred on the origin. A text mesh's box is its origin.
struct LinePlace {
    float left, top;
};
LinePlace PlaceLine(ui::TextAnchor anchor, float width, float height, int glyphs, int line,
                    int lines);

}  // namespace engine
