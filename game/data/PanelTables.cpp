/*
 * Holds the contents of the colour panels as constant tables: one row for each garment panel
 * builder, and a separate list of cubes for hair. The builder names are the strings that
 * ItemKindRow::PanelBuilderFor returns, so a worn item's name leads first to a builder name and
 * then, through FindPanelRow, to the row that describes its panel. Rows refer to cube arrays and
 * thumbnail strings, some of which several rows share. The accessors return views or pointers into
 * these tables without copying; the data is constant and lives as long as the program. The
 * thumbnail and spacer strings are only stored here, not parsed.
 */
#include "game/data/PanelTables.h"

#include <algorithm>

namespace game::data {

namespace {

// Index 9 stands between 6 and 7, and three cubes show their own colour instead of the
// palette entry their index names.
constexpr PanelCube kStandard[] = {
    {1, Palette(1)},        {2, Palette(2)},       {3, Palette(3)},        {4, Palette(4)},
    {5, Rgb(170, 80, 227)}, {6, Rgb(59, 35, 189)}, {9, Rgb(36, 136, 150)}, {7, Palette(7)},
    {8, Palette(8)},        {10, Palette(10)},     {11, Palette(11)},      {13, Palette(13)},
    {14, Palette(14)},      {15, Palette(15)},     {22, Palette(22)},      {24, Palette(24)},
    {26, Palette(26)},
};

// The cropped top's palette: index 1 shows entry 2.
constexpr PanelCube kMajica08[] = {
    {1, Palette(2)},   {12, Palette(9)},  {16, Palette(12)}, {17, Palette(16)},
    {18, Palette(17)}, {19, Palette(18)}, {20, Palette(20)}, {21, Palette(21)},
};

// The cubes after the first white one of shoe model 15; two cubes carry index 0.
constexpr PanelCube kObuca15[] = {
    {0, Rgb(36, 36, 36)},     {23, Rgb(139, 139, 139)}, {25, Rgb(253, 179, 81)},
    {27, Rgb(255, 144, 0)},   {28, Rgb(249, 168, 123)}, {29, Rgb(255, 203, 143)},
    {30, Rgb(209, 133, 50)},  {31, Rgb(221, 92, 33)},   {32, Rgb(255, 246, 166)},
    {33, Rgb(255, 112, 40)},  {34, Rgb(183, 109, 12)},  {35, Rgb(186, 209, 255)},
    {36, Rgb(233, 255, 186)}, {37, Rgb(186, 255, 255)}, {38, Rgb(250, 186, 255)},
};

// For a panel without colour cubes. Its one user, haljina07odabrana, also turns off cube0 and
// colorMatch, so those three settings belong together: that panel offers textures only. A loop
// over this span runs zero times.
constexpr std::span<const PanelCube> kNoCubes = {};

// Rows that two builders share.
constexpr std::string_view kHaljina13 =
    "01 02 03 04 05 10 01-1 01-2 02-1 02-2 03-1 03-2 03-3 05-1 05-2 05-3 06 08 29 09 11 12 14 15 "
    "25 31 32 33 34 34-1 35 36 37 38 39 41 43 43-1 44 T44 L7";
// Used by haljina01odabrana and haljina03odabrana, whose rows differ in nothing but the builder
// name. An edit here changes both dresses; to change one alone, give its row a string of its own.
// The tokens are not in numeric order, 25 standing between 06 and 08, so do not sort them as a
// tidy-up.
constexpr std::string_view kHaljina01 = "01 02 03 05 10 06 25 08 09 11 12 14 15 L7";
// Shared by pantalone03odabrane and pantalone04odabrane, which have the same settings throughout.
constexpr std::string_view kPantalone03 = "01 02 03 04 10 06 07 08 09 11 12 25 L7";
// The kPantalone03 sequence with g12 added after 02, and 43 and 43-1 added before L7. The two
// strings are independent, so a thumbnail meant for all of these trousers has to be added to both.
// The two rows using this one differ in their decal: pantalone01_34_odabrane names one and
// pantalone01odabrane does not.
constexpr std::string_view kPantalone01 = "01 02 g12 03 04 10 06 07 08 09 11 12 25 43 43-1 L7";
// Serves the short-sleeved and the plain version of top 03. Their rows agree in cubes, spacer
// string and decal colour, and differ in the decal picture: majica03-1Decal-2 for the short
// sleeves, majica03Decal-2 for the plain one.
constexpr std::string_view kMajica03 = "02 04 10 02-1 02-2 09 11 12 14 15 25 41 L7";

// One row for each builder name in the tables of ItemKinds.cpp, including the four otherBuilder
// names, grouped by garment and in the same order as there. A new builder needs an entry in both
// places with identical spelling, since the name is the only link. Designated initializers must
// follow the order in which PanelRow declares its fields, and a field left out takes its default,
// so a row spells out what it changes. The decal and decalColor fields are set together or not at
// all. Dress and trouser rows all set preCheck, and top rows never do.
constexpr PanelRow kRows[] = {
    // ---- tops
    {.builder = "majica12odabrana",
     .kind = ItemKind::Top,
     .thumbnails = "01 02 03 04 05 10 01-1 01-2 02-1 02-2 03-1 03-2 03-3 05-1 05-2 05-3 06 08 29 "
                   "09 11 12 14 15 25 31 32 43 43-1 44 T44 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS"},
    {.builder = "majica13odabrana",
     .kind = ItemKind::Top,
     .thumbnails = "02 10 02-1 02-2 06 08 29 09 11 12 14 15 25 31 32 33 34-1 34 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S"},
    {.builder = "majica15odabrana",
     .kind = ItemKind::Top,
     .thumbnails = "02 10 02-1 02-2 08 29 09 11 12 14 15 25 34 35 36 37 38 39 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .replaced = {2, Rgb(246, 2, 6)}},
    {.builder = "majica14odabrana",
     .kind = ItemKind::Top,
     .thumbnails = "02 05 10 02-1 02-2 05-1 05-2 05-3 06 08 29 09 11 12 14 15 25 31 32 33 34 34-1 "
                   "41 43-1 L7",
     .decal = "majica14Decal",
     .decalColor = "(97,97,97)",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S"},
    {.builder = "majica16odabrana",
     .kind = ItemKind::Top,
     .thumbnails = "02 03 05 10 02-1 02-2 03-1 03-2 03-3 05-1 05-2 05-3 08 29 09 11 12 14 15 25 31 "
                   "32 33 34 34-1 41 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S"},
    {.builder = "majica17odabrana",
     .kind = ItemKind::Top,
     .thumbnails =
         "01 02 03 05 01-1 01-2 02-1 02-2 03-1 03-2 03-3 05-1 05-2 05-3 08 29 09 14 15 33 "
         "34 34-1 35 36 37 38 39 41 L7",
     .decal = "majica17Decal",
     .decalColor = "(97,97,97)",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S"},
    {.builder = "majica01odabrana",
     .kind = ItemKind::Top,
     .thumbnails = "01 02 g01 g49 g02 g03 10 06 08 09 11 12 14 15 25 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS"},
    {.builder = "majica07odabrana",
     .kind = ItemKind::Top,
     .thumbnails = "01 02 g01 g02 g03 g85 10 06 08 09 11 12 14 15 25 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS",
     .childCountLine = "&*&*&*&*&IMA DECA: "},
    {.builder = "majica05odabrana",
     .kind = ItemKind::Top,
     .thumbnails = "01 02 g12 10 06 08 09 11 12 14 15 25 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS"},
    {.builder = "majica03kratkirukavi_odabrana",
     .kind = ItemKind::Top,
     .thumbnails = kMajica03,
     .decal = "majica03-1Decal-2",
     .decalColor = "(12,12,12)",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S"},
    {.builder = "majica03odabrana",
     .kind = ItemKind::Top,
     .thumbnails = kMajica03,
     .decal = "majica03Decal-2",
     .decalColor = "(12,12,12)",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S"},
    {.builder = "majica08odabrana",
     .kind = ItemKind::Top,
     .thumbnails = "",
     .cubes = kMajica08,
     .spacerAndEnd = "ZC, +S"},
    {.builder = "majica10odabrana",
     .kind = ItemKind::Top,
     .thumbnails = "01 02 05 01-1 01-2 06 12 05-1 05-2 05-3 34 41 L7",
     .decal = "majica11Decal-1",
     .decalColor = "W",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S"},
    {.builder = "majicaBezTeksturaOdabrana",
     .kind = ItemKind::Top,
     .thumbnails = "",
     .cubes = kStandard,
     .spacerAndEnd = "ZC, ACT",
     .returnsOnTexture = true,
     .topDiagnostics = true},

    // ---- dresses
    {.builder = "haljina12odabrana",
     .kind = ItemKind::Dress,
     .thumbnails = "01 02 03 04 05 01-1 01-2 02-1 02-2 03-1 03-2 03-3 05-1 05-2 05-3 06 08 29 09 "
                   "14 15 31 32 33 34 34-1 35 36 37 38 39 41 43-1 L7",
     .decal = "haljina12Decal",
     .decalColor = "(86,56,24)",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    {.builder = "haljina14odabrana",
     .kind = ItemKind::Dress,
     .thumbnails = "01 02 03 04 05 10 01-1 01-2 02-1 02-2 03-1 03-2 03-3 05-1 05-2 05-3 06 08 29 "
                   "09 11 12 14 15 25 31 32 33 34 34-1 35 36 37 38 39 41 43-1 43 L7",
     .decal = "haljina14Decal",
     .decalColor = "(105,105,105,170)",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    {.builder = "haljina17odabrana",
     .kind = ItemKind::Dress,
     .thumbnails = "01 02 03 04 05 01-1 01-2 02-1 02-2 03-1 03-2 03-3 05-1 05-2 05-3 06 08 29 09 "
                   "14 15 25 31 32 33 34 34-1 35 36 37 38 39 41 L7",
     .decal = "haljina17Decal",
     .decalColor = "(249,249,249,127)",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    {.builder = "haljina13odabrana",
     .kind = ItemKind::Dress,
     .thumbnails = kHaljina13,
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    {.builder = "haljina18odabrana",
     .kind = ItemKind::Dress,
     .thumbnails = "",
     .cubes = kStandard,
     .spacerAndEnd = "ZC, TS, +S",
     .preCheck = true},
    {.builder = "haljina15odabrana",
     .kind = ItemKind::Dress,
     .thumbnails = "35 36 37 38 39 41 43-1 44 T44 L7",
     .decal = "haljina15Decal",
     .decalColor = "(225,167,79)",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    {.builder = "haljina16odabrana",
     .kind = ItemKind::Dress,
     .thumbnails = kHaljina13,
     .decal = "haljina16Decal",
     .decalColor = "(129,88,55)",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    {.builder = "haljina01odabrana",
     .kind = ItemKind::Dress,
     .thumbnails = kHaljina01,
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS",
     .preCheck = true},
    {.builder = "haljina03odabrana",
     .kind = ItemKind::Dress,
     .thumbnails = kHaljina01,
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS",
     .preCheck = true},
    // Only garment textures and no colour at all: the marker comes from the texture pass.
    {.builder = "haljina07odabrana",
     .kind = ItemKind::Dress,
     .thumbnails = "g55 g56 g57 g58 g59 g60 g55L(255,191,191) g55L(255,222,191) g55L(254,255,191) "
                   "g55L(191,221,255) g55L(207,191,255)",
     .cubes = kNoCubes,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true,
     .cube0 = false,
     .colorMatch = false},
    {.builder = "haljina06odabrana",
     .kind = ItemKind::Dress,
     .thumbnails = "02 10 02-1 02-2 08 09 11 12 14 25 31 32 34 35 36 37 38 39 41 L7",
     .decal = "haljina06Decal",
     .decalColor = "W",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    {.builder = "haljina10odabrana",
     .kind = ItemKind::Dress,
     .thumbnails = "",
     .cubes = kStandard,
     .spacerAndEnd = "ZC",
     .preCheck = true,
     .returnsOnTexture = true},
    {.builder = "haljina11odabrana",
     .kind = ItemKind::Dress,
     .thumbnails = "01 02 03 05 10 01-1 01-2 02-1 02-2 03-1 03-2 03-3 05-1 05-2 05-3 06 08 09 11 "
                   "12 14 15 25 31 32 34 35 36 37 38 39 41 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true,
     .freeTint = Palette(0)},
    {.builder = "haljinaBezTeksturaOdabrana",
     .kind = ItemKind::Dress,
     .thumbnails = "",
     .cubes = kStandard,
     .spacerAndEnd = "ZC, ACT",
     .preCheck = true,
     .returnsOnTexture = true},

    // ---- trousers
    {.builder = "pantalone10odabrane",
     .kind = ItemKind::Pants,
     .thumbnails = "01 02 03 04 05 10 01-1 01-2 02-1 02-2 03-1 03-2 03-3 05-1 05-2 05-3 07 07-1 "
                   "07-2 07-3 08 29 09 11 12 14 15 25 31 32 33 35 36 37 38 39 43 43-1 T44 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    {.builder = "pantalone12odabrane",
     .kind = ItemKind::Pants,
     .thumbnails = "01 02 05 02-1 02-2 05-1 05-2 05-3 07 07-1 07-2 07-3 09 14 15 35 36 37 38 39 41 "
                   "43-1 43 L7",
     .decal = "pantalone12Decal",
     .decalColor = "W",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    // No trousers of the catalog carry model 13.
    {.builder = "pantalone13odabrane",
     .kind = ItemKind::Pants,
     .thumbnails = "01 02 03 04 05 10 01-1 01-2 02-1 02-2 03-1 03-2 03-3 05-1 05-2 05-3 07 07-1 "
                   "07-2 07-3 08 29 09 14 15 41 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    {.builder = "pantalone14odabrane",
     .kind = ItemKind::Pants,
     .thumbnails = "01 02 03 04 05 10 01-1 01-2 02-1 02-2 03-1 03-2 03-3 05-1 05-2 05-3 06 07 07-1 "
                   "07-2 07-3 08 29 09 14 15 41 43-1 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    {.builder = "pantalone15odabrane",
     .kind = ItemKind::Pants,
     .thumbnails = "01 02 03 05 01-1 01-2 02-1 02-2 03-1 03-2 03-3 05-1 05-2 05-3 08 29 09 14 15 "
                   "25 33 34 34-1 35 36 37 38 39 41 43 43-1 44 T44 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    // Not a "locked" condition, so cube 0 stays free.
    {.builder = "pantalone16odabrane",
     .kind = ItemKind::Pants,
     .thumbnails = "01 03 01-1 01-2 03-1 03-2 03-3 08 29 09 14 15 25 43 43-1 44 T44 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true,
     .cube0Condition = "ununlocked"},
    {.builder = "pantalone17odabrane",
     .kind = ItemKind::Pants,
     .thumbnails = "35 36 37 38 39 43-1 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    {.builder = "pantalone03odabrane",
     .kind = ItemKind::Pants,
     .thumbnails = kPantalone03,
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS",
     .preCheck = true},
    {.builder = "pantalone04odabrane",
     .kind = ItemKind::Pants,
     .thumbnails = kPantalone03,
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS",
     .preCheck = true},
    {.builder = "pantalone01_34_odabrane",
     .kind = ItemKind::Pants,
     .thumbnails = kPantalone01,
     .decal = "pantalone01-JeansDecal01-new",
     .decalColor = "(180,180,180)",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS",
     .preCheck = true},
    {.builder = "pantalone01odabrane",
     .kind = ItemKind::Pants,
     .thumbnails = kPantalone01,
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS",
     .preCheck = true},
    {.builder = "pantalone02_brisolda_odabrane",
     .kind = ItemKind::Pants,
     .thumbnails = "01 02 03 05 10 02-1 02-2 03-1 03-2 03-3 05-1 05-2 05-3 07 07-1 07-2 07-3 08 09 "
                   "11 12 14 15 25 35 36 37 38 39 41 L7",
     .decal = "pantalone02-JeansDecal",
     .decalColor = "W",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    {.builder = "pantalone02odabrane",
     .kind = ItemKind::Pants,
     .thumbnails = "01 02 03 05 10 02-1 02-2 03-1 03-2 03-3 05-1 05-2 05-3 08 09 11 12 14 15 25 35 "
                   "36 37 38 39 41 L7",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS, +S",
     .preCheck = true},
    {.builder = "pantaloneBezTeskturaOdabrane",
     .kind = ItemKind::Pants,
     .thumbnails = "",
     .cubes = kStandard,
     .spacerAndEnd = "ZC, ACT",
     .preCheck = true,
     .returnsOnTexture = true},

    // ---- shoes: no entry of a shoe panel is locked
    {.builder = "obuca03odabrana",
     .kind = ItemKind::Shoes,
     .thumbnails = "01 02 03 04 05 10 06 08 09 11 12 15 14 25",
     .cubes = kStandard,
     .spacerAndEnd = "Z, TS",
     .preCheck = true},
    {.builder = "obuca15odabrana",
     .kind = ItemKind::Shoes,
     .thumbnails = "",
     .cubes = kObuca15,
     .spacerAndEnd = "ZC, TS, +S",
     .preCheck = true,
     .cube0Color = Rgb(255, 255, 255)},
    {.builder = "obucaBezTeksturaOdabrana",
     .kind = ItemKind::Shoes,
     .thumbnails = "",
     .cubes = kStandard,
     .spacerAndEnd = "ZC, ACT",
     .returnsOnTexture = true},
};

// Hair cubes are of two sorts. The first eleven take palette entries 1 to 11 and share the string
// "20", a white second colour and the condition "unlocked". The twelve after them carry a colour
// of their own, a string of their own from "21" to "37" with gaps, a second colour and the
// condition "locked99". The strings are therefore no positions: the twelfth cube has "21", but the
// fourteenth has "24". Fields are filled by position here, not by name, so reordering the members
// of HairCube would break these rows or silently swap the two colours.
constexpr HairCube kHair[] = {
    {Palette(1), "20", Rgb(255, 255, 255), "unlocked"},
    {Palette(2), "20", Rgb(255, 255, 255), "unlocked"},
    {Palette(3), "20", Rgb(255, 255, 255), "unlocked"},
    {Palette(4), "20", Rgb(255, 255, 255), "unlocked"},
    {Palette(5), "20", Rgb(255, 255, 255), "unlocked"},
    {Palette(6), "20", Rgb(255, 255, 255), "unlocked"},
    {Palette(7), "20", Rgb(255, 255, 255), "unlocked"},
    {Palette(8), "20", Rgb(255, 255, 255), "unlocked"},
    {Palette(9), "20", Rgb(255, 255, 255), "unlocked"},
    {Palette(10), "20", Rgb(255, 255, 255), "unlocked"},
    {Palette(11), "20", Rgb(255, 255, 255), "unlocked"},
    {Rgb(212, 192, 139), "21", Rgb(114, 49, 0), "locked99"},
    {Rgb(58, 25, 6), "22", Rgb(206, 206, 206), "locked99"},
    {Rgb(247, 212, 130), "24", Rgb(234, 234, 234), "locked99"},
    {Rgb(197, 141, 69), "25", Rgb(234, 234, 234), "locked99"},
    {Rgb(54, 31, 1), "26", Rgb(234, 234, 234), "locked99"},
    {Rgb(69, 49, 27), "30", Rgb(223, 221, 217), "locked99"},
    {Rgb(195, 126, 52), "31", Rgb(223, 221, 217), "locked99"},
    {Rgb(231, 177, 97), "32", Rgb(223, 221, 217), "locked99"},
    {Rgb(116, 16, 16), "33", Rgb(225, 73, 164), "locked99"},
    {Rgb(122, 63, 0), "34", Rgb(240, 189, 134), "locked99"},
    {Rgb(184, 166, 127), "36", Rgb(219, 188, 165), "locked99"},
    {Rgb(73, 47, 0), "37", Rgb(251, 111, 4), "locked99"},
};

}  // namespace

// The seventeen cubes that most garment panels show, in display order. Position and index are
// different things: element 5 has index 6, element 6 has index 9 and element 7 has index 7, and
// from there the indices skip on to 26. To find a cube by index, compare the index field instead
// of subscripting the span. Index 0 is absent, as PanelRow has cube0 fields of its own for that
// cube. Three rows do not use this set: majica08odabrana, haljina07odabrana and obuca15odabrana.
std::span<const PanelCube> StandardCubes() {
    return kStandard;
}

// Gives every row in table order, tops first, then dresses, trousers and shoes. Rows of one
// garment stand together, but a caller that wants a single garment should still test `kind`,
// because nothing enforces the grouping. The order has no effect on FindPanelRow as long as
// builder names stay unique.
std::span<const PanelRow> PanelRows() {
    return kRows;
}

// Compares whole builder names, unlike the prefix matching that chose the builder, so row order
// cannot cause a wrong hit here. "majica03odabrana" passes over majica03kratkirukavi_odabrana,
// which stands before it, and stops at its own row, while the item name "majica03" alone finds
// nothing. An item name must therefore go through PanelBuilderFor first. If two rows had the same
// builder, the first would win and the second would never be reached.
const PanelRow* FindPanelRow(std::string_view builder) {
    auto it = std::find_if(std::begin(kRows), std::end(kRows),
                           [&](const PanelRow& r) { return r.builder == builder; });
    // An unknown or empty builder name gives null, so test the result before reading it. Otherwise
    // the pointer leads into kRows and stays valid for the whole run; the caller must not delete
    // it.
    return it == std::end(kRows) ? nullptr : &*it;
}

// Hair has no PanelRow, because its cubes carry a string, a second colour and a condition that
// PanelCube entries do not list. Its row in the item kinds likewise names no builders, so hair
// panels are filled from this list and not through FindPanelRow.
std::span<const HairCube> HairCubes() {
    return kHair;
}

}  // namespace game::data
