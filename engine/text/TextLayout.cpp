// Reading rich text into coloured glyphs and breaking it into lines.
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/text/BitmapFont.h"

namespace engine {

namespace {

// Gives -1 for anything that is not a hex digit, so a caller can test the sign instead of checking
// the character first.
int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f')
        return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F')
        return static_cast<int>(c - U'A') + 10;
    return -1;
}

// Takes its argument by value because the quotes are cut off in place. Names match in lower case
// only, and nullopt makes ReadTag leave the whole tag in the text.
std::optional<Color> ColorNamed(std::u32string value) {
    // A lone quote is both front and back, so without the size test size() - 2 would wrap around.
    if (value.size() >= 2 && value.front() == U'"' && value.back() == U'"')
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == U'#') {
        // The lengths count the '#'. Both are odd, so value[i + 1] below stays in range.
        if (value.size() != 7 && value.size() != 9)
            return std::nullopt;
        float channels[4] = {1, 1, 1, 1};
        for (size_t i = 1; i < value.size(); i += 2) {
            int hi = HexDigit(value[i]), lo = HexDigit(value[i + 1]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            // i runs 1, 3, 5, 7 and so fills channels 0 to 3; with six digits alpha keeps its 1.
            // In "#FF8000" the green pair 80 gives 8 * 16 + 0 = 128, about 0.502.
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    struct Named {
        std::u32string_view name;
        Color color;
    };
    static const Named kNames[] = {
        {U"black", {0, 0, 0, 1}},      {U"blue", {0, 0, 1, 1}},
        {U"green", {0, 0.5f, 0, 1}},   {U"grey", {0.5f, 0.5f, 0.5f, 1}},
        {U"orange", {1, 0.65f, 0, 1}}, {U"red", {1, 0, 0, 1}},
        {U"white", {1, 1, 1, 1}},      {U"yellow", {1, 0.92f, 0.016f, 1}},
    };
    for (const Named& n : kNames)
        if (value == n.name)
            return n.color;
    return std::nullopt;
}

// The length of a tag starting at text[at] ('<'), or 0 when it is not one read here; what it
// does to the colours.
size_t ReadTag(const std::u32string& text, size_t at, std::vector<Color>& colors) {
    size_t close = text.find(U'>', at);
    if (close == std::u32string::npos)
        return 0;
    std::u32string tag = text.substr(at + 1, close - at - 1);
    const bool end = !tag.empty() && tag[0] == U'/';
    if (end)
        tag.erase(0, 1);
    size_t equals = tag.find(U'=');
    std::u32string name = tag.substr(0, equals);
    std::u32string value = equals == std::u32string::npos ? U"" : tag.substr(equals + 1);
    if (name == U"color") {
        if (end) {
            // The text's own colour at the bottom is never popped, so colors.back() is valid even
            // after a stray end tag.
            if (colors.size() > 1)
                colors.pop_back();
        } else if (auto c = ColorNamed(value)) {
            colors.push_back(*c);
        } else {
            return 0;
        }
    } else if (name == U"b" || name == U"i") {
        if (equals != std::u32string::npos)
            return 0;
    } else if (name != U"size") {
        return 0;
    }
    // Counts both angle brackets: "</color>" has its '>' 7 past the start and gives 8.
    return close - at + 1;
}

}  // namespace

std::vector<Glyph> ReadGlyphs(const std::string& utf8, const Color& color, bool rich) {
    const std::u32string text = BitmapFont::Decode(utf8);
    std::vector<Color> colors{color};
    std::vector<Glyph> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == U'<') {
            // ReadTag changes the colours only when it returns a length, so a '<' it turns down
            // falls through and is drawn in the current colour.
            if (size_t n = ReadTag(text, i, colors)) {
                // One less than the tag's length, as the loop's own ++i takes the last step.
                i += n - 1;
                continue;
            }
        }
        out.push_back({text[i], colors.back()});
    }
    return out;
}

// Starts with one line, so lines.back() always exists and an empty text gives one empty line.
std::vector<GlyphLine> BreakLines(const std::vector<Glyph>& glyphs, int maxGlyphs) {
    std::vector<GlyphLine> lines(1);
    auto limit = static_cast<size_t>(std::max(maxGlyphs, 0));
    auto trimEnd = [](GlyphLine& line) {
        while (!line.empty() && line.back().c == U' ')
            line.pop_back();
    };
    // Just broken between words: blanks that would start the new line are dropped.
    bool wrapped = false;
    for (const Glyph& g : glyphs) {
        if (g.c == U'\n') {
            lines.emplace_back();
            wrapped = false;
            continue;
        }
        if (g.c == U'\r' || (wrapped && g.c == U' '))
            continue;
        wrapped = false;
        // Tested before the glyph is added, so a line of exactly maxGlyphs breaks only when one
        // more glyph arrives.
        if (limit > 0 && lines.back().size() >= limit) {
            GlyphLine& full = lines.back();
            wrapped = true;
            if (g.c == U' ') {
                trimEnd(full);
                lines.emplace_back();
                continue;
            }
            // The unfinished word moves down whole. With a limit of 5, "ab cde" is full at "ab cd"
            // when 'e' comes: "cd" is carried, the first line shrinks to "ab" and the second
            // becomes "cde". With no blank in the line nothing is carried, and the word splits
            // here.
            auto blank = std::find_if(full.rbegin(), full.rend(),
                                      [](const Glyph& x) { return x.c == U' '; });
            GlyphLine carried;
            if (blank != full.rend()) {
                auto from = blank.base();
                carried.assign(from, full.end());
                // base() points just past the blank found, so from - 1 removes the blank too.
                full.erase(from - 1, full.end());
                trimEnd(full);
            }
            // May move the lines in memory, so `full` must not be used after this.
            lines.push_back(std::move(carried));
            wrapped = false;
        }
        lines.back().push_back(g);
    }
    return lines;
}

LinePlace PlaceLine(ui::TextAnchor anchor, float width, float height, int glyphs, int line,
                    int lines) {
    // 0 left or top, 1 middle, 2 right or bottom.
    const int across = static_cast<int>(anchor) % 3, down = static_cast<int>(anchor) / 3;
    // The last line's blank row does not count: two lines are 2 * 8 - 1 = 15 high.
    const float blockHeight = static_cast<float>(lines) * BitmapFont::kCellHeight - 1;
    const float lineWidth =
        glyphs == 0 ? 0 : static_cast<float>(glyphs) * BitmapFont::kCellWidth - 1;
    // y grows upwards. Two lines in the middle start at 7.5 and the second at -0.5; a lower anchor
    // puts the block's bottom at -height / 2.
    const float blockTop = down == 0   ? height / 2
                           : down == 1 ? blockHeight / 2
                                       : blockHeight - height / 2;
    const float left = across == 0   ? -width / 2
                       : across == 1 ? -lineWidth / 2
                                     : width / 2 - lineWidth;
    return {left, blockTop - static_cast<float>(line) * BitmapFont::kCellHeight};
}

}  // namespace engine
