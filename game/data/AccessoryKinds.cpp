/*
 * Holds the looks of the four accessory kinds and joins each table to its catalog kind, builder
 * name and doll-object name length. The joined rows are built once, on the first call of
 * AccessoryStripKinds, and the two lookups search those same rows by item kind or by builder name.
 * References and pointers handed out therefore stay valid for the rest of the program.
 */
#include "game/data/AccessoryKinds.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {

namespace {

using engine::Color;

// Channel values out of 255.
constexpr Color C255(float r, float g, float b, float a) {
    // Alpha is scaled like the other channels, so 200 becomes about 0.78. Rows written with plain
    // braces are already in the 0 to 1 range and must not go through here.
    return {r / 255, g / 255, b / 255, a / 255};
}

// These four are resource names that the tables repeat. V, D and D0 stand in the decal column and
// DF in the texture column; both columns are string views, so a swapped pair would still compile.
constexpr std::string_view V = "accessoriesVontemarisk";
constexpr std::string_view D = "accessoriesDecal";
constexpr std::string_view D0 = "accessoriesDecal0";
constexpr std::string_view DF = "accessoriesDF";
// Fills the decal colour column of rows whose hasDecalColor is false. The flag decides, not this
// value.
constexpr Color kNone{};

// Row order is the variant number: the first row is 01 and the ninth, the first "03_fin_sk", is
// 09. Since the first eight are free and the rest locked, moving a row across that border changes
// whether it has to be unlocked. Keep 16 rows, two pages of kVariantsPerPage. Several rows share a
// model and differ only in colours.
constexpr AccessoryVariant kGlasses[] = {
    {"05_fin_sk", C255(0, 0, 0, 200), "", V, true, {0, 0, 0, 1}},
    {"05_fin_sk", C255(120, 0, 0, 200), "", V, true, {0, 0, 0, 1}},
    {"05_fin_sk", C255(65, 48, 0, 200), "", V, true, C255(131, 13, 13, 255)},
    {"06_fin_sk", C255(0, 0, 0, 200), "", V, true, {0, 0, 0, 1}},
    {"06_fin_sk", C255(0, 13, 78, 200), "", V, true, C255(38, 0, 0, 255)},
    {"06_fin_sk", C255(160, 160, 160, 200), "", V, true, C255(67, 32, 0, 255)},
    {"04_fin_sk", {0, 0, 0, 1}, "", V, true, {0, 0, 0, 1}},
    {"04_fin_sk", C255(59, 34, 14, 200), "", V, true, C255(17, 13, 10, 255)},
    {"03_fin_sk", {0.75f, 0, 0, 0.73f}, "", D, true, {0.07f, 0.07f, 0.07f, 1}},
    {"03_fin_sk", {0.95f, 1, 0.39f, 0.71f}, "", D, true, {0, 0, 0, 1}},
    {"03_fin_sk", {0, 0, 0, 0.78f}, "", D, true, {0.11f, 0.07f, 0.01f, 1}},
    {"01_fin_sk", {0, 0, 0, 0.81f}, "", D, true, {0.027f, 0.023f, 0.09f, 1}},
    {"01_fin_sk", {1, 0.97f, 0.51f, 0.78f}, "", D, true, {0.42f, 0.31f, 0.05f, 1}},
    {"01_fin_sk", {1, 0.51f, 0.99f, 0.85f}, "", D, true, {0.17f, 0.17f, 0.34f, 1}},
    {"02_fin_sk", {0, 0, 0, 0.84f}, "", D, true, {0.02f, 0.02f, 0.02f, 1}},
    {"02_fin_sk", {0.32f, 0.85f, 0.96f, 0.8f}, "", D, true, {0.2f, 0.15f, 0.027f, 1}},
};

// Models name the right wrist's object. 07 and 08 are nearly white, not white: a white decal
// colour would drop out of the name the strip rebuilds from the doll.
constexpr AccessoryVariant kBracelets[] = {
    {"04_R_fin_sk", C255(89, 43, 0, 255), "", V, true, {0, 0, 0, 1}},
    {"04_R_fin_sk", C255(89, 43, 0, 255), "", V, true, C255(0, 175, 102, 255)},
    {"04_R_fin_sk", C255(27, 14, 3, 255), "", V, true, C255(255, 177, 0, 255)},
    {"05_R_fin_sk", C255(196, 132, 0, 255), "", V, true, C255(255, 67, 67, 255)},
    {"05_R_fin_sk", C255(196, 132, 0, 255), "", V, true, C255(67, 136, 255, 255)},
    {"05_R_fin_sk", C255(196, 132, 0, 255), "", V, true, C255(222, 113, 236, 255)},
    {"06_R_fin_sk", C255(238, 159, 55, 255), "", V, true, C255(255, 255, 254, 255)},
    {"06_R_fin_sk", C255(181, 167, 150, 255), "", V, true, C255(255, 255, 254, 255)},
    {"01_R_fin_sk", {0.1f, 0.11f, 0.12f, 1}, "", D0, true, {1, 0.98f, 0.75f, 1}},
    {"01_R_fin_sk", {0.83f, 0, 0, 1}, "", D0, true, {0.99f, 0.99f, 0.99f, 1}},
    {"02_R_fin_sk", {0.02f, 0.05f, 0.07f, 1}, "", D, false, kNone},
    {"02_R_fin_sk", {0.77f, 0.88f, 0.99f, 1}, "", D, false, kNone},
    {"02_R_fin_sk", {1, 0.9f, 0.56f, 1}, "", D, false, kNone},
    {"03_R_fin_sk", {0.02f, 0.02f, 0.02f, 1}, "", D, true, {0.51f, 0.91f, 0.97f, 1}},
    {"03_R_fin_sk", {0.25f, 0.17f, 0.17f, 1}, "", D, true, {1, 0.8f, 0.24f, 1}},
    {"03_R_fin_sk", {0.51f, 0.36f, 0.13f, 1}, "", D, true, {0.98f, 0.31f, 1, 1}},
};

// The three "01_fin_sk" rows are the only necklaces with a texture, and they carry no decal
// colour. The other thirteen have an empty texture and do set one.
constexpr AccessoryVariant kNecklaces[] = {
    {"05_fin_sk", C255(255, 177, 0, 255), "", V, true, {1, 0, 0, 1}},
    {"05_fin_sk", C255(255, 177, 0, 255), "", V, true, C255(4, 150, 16, 255)},
    {"05_fin_sk", C255(255, 177, 0, 255), "", V, true, C255(0, 59, 242, 255)},
    {"06_fin_sk", C255(207, 170, 67, 255), "", V, true, C255(115, 175, 226, 255)},
    {"06_fin_sk", C255(207, 170, 67, 255), "", V, true, C255(126, 60, 8, 255)},
    {"04_fin_sk", C255(196, 192, 181, 255), "", V, true, C255(255, 65, 65, 255)},
    {"04_fin_sk", C255(97, 60, 19, 255), "", V, true, C255(43, 124, 240, 255)},
    {"04_fin_sk", {0, 0, 0, 1}, "", V, true, C255(249, 140, 225, 255)},
    {"01_fin_sk", {1, 0.91f, 0.51f, 1}, DF, D, false, kNone},
    {"01_fin_sk", {0.98f, 0.98f, 0.98f, 1}, DF, D, false, kNone},
    {"01_fin_sk", {0.95f, 0.53f, 0.2f, 1}, DF, D, false, kNone},
    {"02_fin_sk", {0, 0, 0, 1}, "", D, true, {0.58f, 0.17f, 0.17f, 1}},
    {"02_fin_sk", {0, 0, 0, 1}, "", D, true, {0.35f, 0.35f, 0.35f, 1}},
    {"02_fin_sk", {0, 0, 0, 1}, "", D, true, {0.15f, 0.33f, 0.36f, 1}},
    {"03_fin_sk", {0.99f, 0.99f, 0.99f, 1}, "", D, true, {0.36f, 0.47f, 0.55f, 1}},
    {"03_fin_sk", {0.99f, 0.99f, 0.99f, 1}, "", D, true, {0.55f, 0.5f, 0.37f, 1}},
};

// No bag has a decal colour.
constexpr AccessoryVariant kBags[] = {
    {"04_fin_sk", C255(249, 153, 248, 255), "", V, false, kNone},
    {"04_fin_sk", C255(198, 238, 178, 255), "", V, false, kNone},
    {"05_fin_sk", C255(187, 232, 221, 255), "", V, false, kNone},
    {"05_fin_sk", C255(185, 99, 84, 255), "", V, false, kNone},
    {"05_fin_sk", C255(183, 146, 117, 255), "", V, false, kNone},
    {"06_fin_sk", C255(255, 255, 46, 255), "", V, false, kNone},
    {"06_fin_sk", C255(255, 46, 46, 255), "", V, false, kNone},
    {"06_fin_sk", C255(57, 128, 214, 255), "", V, false, kNone},
    {"03_fin_sk", {0.09f, 0.09f, 0.09f, 1}, DF, D0, false, kNone},
    {"03_fin_sk", {0.65f, 0.2f, 0.42f, 1}, DF, D0, false, kNone},
    {"03_fin_sk", {0.71f, 0, 0, 1}, DF, D0, false, kNone},
    {"07_fin_sk", {0, 0, 0, 1}, DF, D0, false, kNone},
    {"07_fin_sk", {1, 0.73f, 0, 1}, DF, D0, false, kNone},
    {"07_fin_sk", {0.02f, 0.87f, 0.87f, 1}, DF, D0, false, kNone},
    {"08_fin_sk", {0, 0, 0, 1}, "", D0, false, kNone},
    {"08_fin_sk", {0.04f, 0.31f, 0.02f, 1}, "", D0, false, kNone},
};

// Returns a reference to a row of AccessoryKinds(), which is a static array, so the reference can
// be stored in AccessoryStripKind. Only the four accessory kinds are found; any other item kind
// throws.
const AccessoryKind& CatalogKind(ItemKind item) {
    for (const AccessoryKind& k : AccessoryKinds())
        if (k.item == item)
            return k;
    throw std::logic_error("no accessory kind " + std::to_string(KindCode(item)));
}

}  // namespace

std::span<const AccessoryStripKind> AccessoryStripKinds() {
    // Built inside the function because CatalogKind needs the catalog's rows at run time; a global
    // could be initialised before what those rows depend on. The name lengths fit the models: 20
    // leaves 9 characters ahead of an 11-character "04_R_fin_sk", and 16 leaves 7 ahead of a
    // 9-character "05_fin_sk". Models within a table must keep one length, or the cut would fall
    // in the wrong place.
    static const AccessoryStripKind kinds[] = {
        {"AccessoriesNaocareIzabrane", CatalogKind(ItemKind::Glasses), 16, false, kGlasses},
        {"AccessoriesNarukviceIzabrane", CatalogKind(ItemKind::Bracelets), 20, false, kBracelets},
        {"AccessoriesOgrlicaIzabrana", CatalogKind(ItemKind::Necklaces), 16, false, kNecklaces},
        {"AccessoriesTasnaIzabrana", CatalogKind(ItemKind::Bags), 16, true, kBags},
    };
    return kinds;
}

// Expects an accessory kind and throws for anything else, unlike StripKindByBuilder, where an
// unknown name is an ordinary answer.
const AccessoryStripKind& StripKind(ItemKind kind) {
    for (const AccessoryStripKind& k : AccessoryStripKinds())
        if (k.kind.item == kind)
            return k;
    throw std::logic_error("no strip of kind " + std::to_string(KindCode(kind)));
}

// The whole name has to match. "AccessoriesNaocare", the catalog entry without "Izabrane", gives
// null.
const AccessoryStripKind* StripKindByBuilder(std::string_view builder) {
    auto kinds = AccessoryStripKinds();
    auto it = std::find_if(kinds.begin(), kinds.end(),
                           [&](const AccessoryStripKind& k) { return k.builder == builder; });
    // The pointer leads into the static array behind the span, so it outlives the local `kinds`.
    return it == kinds.end() ? nullptr : &*it;
}

}  // namespace game
