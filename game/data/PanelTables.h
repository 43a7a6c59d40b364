#pragma once

#include <span>
#include <string_view>

#include "game/data/ItemKinds.h"

namespace game::data {

// A colour a panel table names: an entry of a palette, or channel values out of 255.
struct PanelColor {
    int palette = -1;  // palette entry; -1 for the channels
    float r = 255, g = 255, b = 255, a = 255;
};
constexpr PanelColor Palette(int entry) {
    return {entry};
}
constexpr PanelColor Rgb(float r, float g, float b, float a = 255) {
    return {-1, r, g, b, a};
}

// One colour cube of a garment panel: the index is only the label in its name.
struct PanelCube {
    int index;
    PanelColor color;  // palette entries are garment palette entries
};

// One garment panel builder. Thumbnails are tokens, blank-separated: "05" a free shared
// texture, "g12" a garment texture, a trailing "L" locked, "(r,g,b[,a])" or "W" the tint,
// "L7" and "T44" the two locked groups. `spacerAndEnd` reads "Z" or "ZC", then the end marks
// "TS", "+S" and "ACT", comma-separated.
struct PanelRow {
    std::string_view builder;
    ItemKind kind;
    std::string_view thumbnails;  // empty for a colour-only panel
    std::string_view decal = {};  // empty for none
    std::string_view decalColor = "W";
    std::span<const PanelCube> cubes = {};
    std::string_view spacerAndEnd = {};
    // The worn texture is noted before the panel is emptied.
    bool preCheck = false;
    // A worn game texture ends the build before the end marks.
    bool returnsOnTexture = false;
    // Cube 0: none at all, or its colour and condition.
    bool cube0 = true;
    PanelColor cube0Color = Palette(0);
    std::string_view cube0Condition = "unlocked";
    // One cube of the list shown in another colour; index -1 for none.
    PanelCube replaced = {-1, {}};
    // Tint of the free thumbnails ("W" for white).
    PanelColor freeTint = Rgb(255, 255, 255);
    // The marker looks for the worn colour among the entries.
    bool colorMatch = true;
    // The default top panel writes what it sees to the log.
    bool topDiagnostics = false;
    // The log line with the panel's child count, written before cube 0.
    std::string_view childCountLine = {};
};

// The seventeen cubes most panels show after their thumbnails.
std::span<const PanelCube> StandardCubes();
// Every garment panel builder: tops, dresses, trousers, shoes, each kind in prefix order.
std::span<const PanelRow> PanelRows();
// The row of a builder name, or null.
const PanelRow* FindPanelRow(std::string_view builder);

// One cube of the hair-colour panel.
struct HairCube {
    PanelColor color;  // palette entries are hair palette entries
    std::string_view index;
    PanelColor specularColor;
    std::string_view condition;
};
// The hair colours in panel order: eleven free ones, then twelve to buy.
std::span<const HairCube> HairCubes();

}  // namespace game::data
