// Reading the member-table notation of the garment panels.
#include "game/panels/PanelTokens.h"

#include <array>

#include "engine/base/Errors.h"
#include "game/catalog/ColorText.h"

namespace game {

namespace {

using data::PanelColor;

// Blank- or comma-separated pieces, empty ones dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_of(separators, at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view piece = text.substr(at, end - at);
        // Blanks go from both ends, so a comma-separated "(21, 160, 108)" gives "21", "160" and
        // "108"; a piece made only of blanks ends up empty and is dropped below.
        while (!piece.empty() && piece.front() == ' ')
            piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ')
            piece.remove_suffix(1);
        if (!piece.empty())
            out.push_back(piece);
        // After the last piece this is one past the size, which the loop condition ends on.
        at = end + 1;
    }
    return out;
}

// Never returns, so callers can use the value they just checked without an else branch.
[[noreturn]] void Bad(std::string_view what, std::string_view text) {
    throw engine::ParseError("panel table: " + std::string(what) + " \"" + std::string(text) +
                             "\"");
}

// The minus sign counts as part of an index, which stays text and is never converted to a number.
bool IsIndexChar(char c) {
    return (c >= '0' && c <= '9') || c == '-';
}

// The seven locked shared textures and the five tints of the locked 44s.
constexpr std::array<std::string_view, 7> kL7 = {"45", "46", "47", "50", "51", "52", "53"};
constexpr std::array<PanelColor, 5> kT44 = {data::Rgb(21, 160, 108), data::Rgb(91, 169, 234),
                                            data::Rgb(186, 104, 234), data::Rgb(228, 145, 0),
                                            data::Rgb(229, 16, 0)};

}  // namespace

PanelColor ParseColorToken(std::string_view token) {
    if (token == "W")
        return data::Rgb(255, 255, 255);
    // The size test comes first because front() and back() need a non-empty view. "()" passes here
    // and fails on the count of its parts.
    if (token.size() < 2 || token.front() != '(' || token.back() != ')')
        Bad("colour", token);
    const std::vector<std::string_view> parts = Split(token.substr(1, token.size() - 2), ",");
    if (parts.size() != 3 && parts.size() != 4)
        Bad("colour", token);
    // Alpha keeps 255 when only three channels are given, so "(r,g,b)" is opaque.
    std::array<float, 4> ch = {255, 255, 255, 255};
    for (size_t i = 0; i < parts.size(); ++i) {
        std::optional<float> v = ReadNumber(parts[i]);
        if (!v || *v < 0 || *v > 255)
            Bad("colour", token);
        ch[i] = *v;
    }
    return data::Rgb(ch[0], ch[1], ch[2], ch[3]);
}

std::vector<PanelThumb> ParseThumbnails(std::string_view tokens) {
    std::vector<PanelThumb> out;
    // Blanks separate tokens, so a tint must be written without any: "12(1, 2, 3)" would break
    // into pieces and throw.
    for (std::string_view t : Split(tokens, " ")) {
        if (t == "L7") {
            for (std::string_view i : kL7)
                out.push_back({true, std::string(i), true, data::Rgb(255, 255, 255), false});
            continue;
        }
        if (t == "T44") {
            for (const PanelColor& c : kT44)
                out.push_back({true, "44", true, c, true});
            continue;
        }
        std::string_view rest = t;
        // Split drops empty pieces, so there is a first character to read.
        const bool shared = rest.front() != 'g';
        if (!shared)
            rest.remove_prefix(1);
        size_t n = 0;
        while (n < rest.size() && IsIndexChar(rest[n]))
            ++n;
        if (n == 0)
            Bad("thumbnail", t);
        PanelThumb thumb{shared, std::string(rest.substr(0, n)), false, data::Rgb(255, 255, 255),
                         false};
        rest.remove_prefix(n);
        // The order is fixed: index, lock, tint. "g12L(255,0,0)" gives garment texture "12",
        // locked, tinted red; with the L after the tint, the colour parser throws.
        if (!rest.empty() && rest.front() == 'L') {
            thumb.locked = true;
            rest.remove_prefix(1);
        }
        if (!rest.empty()) {
            thumb.tint = ParseColorToken(rest);
            // Set even for "W", which tells an explicit white from no tint at all.
            thumb.tinted = true;
        }
        out.push_back(std::move(thumb));
    }
    return out;
}

PanelEnd ParseSpacerAndEnd(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ",");
    // The spacer must come first; the marks after it may stand in any order, and repeating one
    // changes nothing.
    if (parts.empty() || (parts[0] != "Z" && parts[0] != "ZC"))
        Bad("spacer", text);
    PanelEnd end{parts[0] == "Z"};
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == "TS")
            end.textureSelector = true;
        else if (parts[i] == "+S")
            end.secondScale = true;
        else if (parts[i] == "ACT")
            end.activate = true;
        else
            Bad("end mark", text);
    }
    return end;
}

engine::Color Resolve(const PanelColor& c, const std::vector<engine::Color>& palette) {
    // An index of zero or more picks the palette entry and ignores the colour's own channels; a
    // negative one means the channels hold the colour.
    if (c.palette >= 0) {
        if (static_cast<size_t>(c.palette) >= palette.size())
            throw engine::MissingReference("palette has no entry " + std::to_string(c.palette));
        return palette[c.palette];
    }
    return {c.r / 255, c.g / 255, c.b / 255, c.a / 255};
}

}  // namespace game
