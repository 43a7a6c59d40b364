#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "game/data/PanelTables.h"

namespace game {

// One texture thumbnail of a panel row.
struct PanelThumb {
    bool shared;  // "TeksturaA", else a garment texture "Tekstura"
    std::string index;
    bool locked;
    // Null palette entry and white channels when the token names no tint.
    data::PanelColor tint;
    bool tinted;
};

// A row's thumbnails in creation order, the groups "L7" and "T44" expanded. Throws
// engine::ParseError on a token that is not one.
std::vector<PanelThumb> ParseThumbnails(std::string_view tokens);

// "(r,g,b)" or "(r,g,b,a)" out of 255, or "W" for white.
data::PanelColor ParseColorToken(std::string_view token);

// What ends a row: which spacer, and the end marks.
struct PanelEnd {
    bool textureSpacer;  // "Z"; else the colour spacer "ZC"
    bool textureSelector = false;
    bool secondScale = false;
    bool activate = false;
};
PanelEnd ParseSpacerAndEnd(std::string_view text);

// A table colour with palette entries read from `palette`.
engine::Color Resolve(const data::PanelColor& c, const std::vector<engine::Color>& palette);

}  // namespace game
