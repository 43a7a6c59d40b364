#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The renderer's built-in 5x7 font for printable ASCII; anything else shows as '?'.
class BitmapFont {
  public:
    // Lit pixels of a glyph, at most.
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    // Glyph pitch: one blank column after each glyph, one blank row under each line.
    static constexpr int kCellWidth = 6;
    static constexpr int kCellHeight = 8;

    // Row 0 is the top; bit 4 is the leftmost column.
    static std::uint8_t Row(char32_t c, int row);
    // The characters of a UTF-8 text; a broken sequence reads as '?'.
    static std::u32string Decode(const std::string& utf8);
    // The characters of a UTF-8 text split into lines at '\n'.
    static std::vector<std::u32string> Lines(const std::string& utf8);
};

}  // namespace engine
