/*
 * Gives the expected make-up of each garment panel as a constant table, one row per builder name.
 * A row ties the builder to the garment to wear before it runs and to the number of entries it
 * should leave, so a change to what a builder lists needs the same change here. The table is
 * inline, so several test sources can include this header and share one definition.
 */
#pragma once

#include "game/wardrobe/GarmentKind.h"

// What each garment panel lists: thumbnails, colour cubes (cube 0 included), then one spacer.
// `item` is a doll object the builder serves.
struct PanelCount {
    // The builder name is the text handed to BuildColorPanel. The item has to match a doll child
    // exactly, since the fixture's Wear looks it up by name and uses the result unchecked, and the
    // kind picks the worn slot, panel and marker there.
    const char* builder;
    game::GarmentKind kind;
    const char* item;
    int thumbnails;
    int cubes;
};

// Cube 0 comes before the thumbnails and the remaining cubes after them. For "majica13odabrana",
// with 25 and 18, entry 0 is a cube, 1 to 25 are thumbnails, 26 to 42 the other 17 cubes and 43
// the spacer, 44 in all. Either count may be 0: "majica08odabrana" has no thumbnails, so its cubes
// run on from cube 0, and "haljina07odabrana" has no cubes at all, so code that walks a panel must
// not assume that entry 0 is a cube.
inline constexpr PanelCount kPanelCounts[] = {
    {"majica12odabrana", game::kTop, "majica12_fin_sk", 42, 18},
    {"majica13odabrana", game::kTop, "majica13_fin_sk", 25, 18},
    {"majica15odabrana", game::kTop, "majica15_fin_sk", 25, 18},
    {"majica14odabrana", game::kTop, "majica14_fin_sk", 31, 18},
    {"majica16odabrana", game::kTop, "majica16_fin_sk", 33, 18},
    {"majica17odabrana", game::kTop, "majica17_fin_sk", 35, 18},
    {"majica01odabrana", game::kTop, "majica01_fin_sk_bezrukava", 22, 18},
    {"majica07odabrana", game::kTop, "majica07_3.4_fin_sk", 22, 18},
    {"majica05odabrana", game::kTop, "majica05_fin_sk", 19, 18},
    {"majica03kratkirukavi_odabrana", game::kTop, "majica03_kratkirukavi_fin_sk", 19, 18},
    {"majica03odabrana", game::kTop, "majica03_fin_sk", 19, 18},
    {"majica08odabrana", game::kTop, "majica08_skracena_fin_sk", 0, 9},
    {"majica10odabrana", game::kTop, "majica10_fin_sk", 19, 18},
    {"majicaBezTeksturaOdabrana", game::kTop, "majica18_fin_sk", 0, 18},
    {"haljina12odabrana", game::kDress, "haljina12_fin_sk", 40, 18},
    {"haljina14odabrana", game::kDress, "haljina14_fin_sk", 45, 18},
    {"haljina17odabrana", game::kDress, "haljina17_fin_sk", 40, 18},
    {"haljina13odabrana", game::kDress, "haljina13_fin_sk", 51, 18},
    {"haljina18odabrana", game::kDress, "haljina18_fin_sk", 0, 18},
    {"haljina15odabrana", game::kDress, "haljina15_fin_sk", 20, 18},
    {"haljina16odabrana", game::kDress, "haljina16_fin_sk", 51, 18},
    {"haljina01odabrana", game::kDress, "haljina01_skracena_fin_sk", 20, 18},
    {"haljina03odabrana", game::kDress, "haljina03_fin_sk", 20, 18},
    {"haljina07odabrana", game::kDress, "haljina07_fin_sk", 11, 0},
    {"haljina06odabrana", game::kDress, "haljina06_fin_sk", 26, 18},
    {"haljina10odabrana", game::kDress, "haljina10_fin_sk", 0, 18},
    {"haljina11odabrana", game::kDress, "haljina11_fin_sk", 39, 18},
    {"haljinaBezTeksturaOdabrana", game::kDress, "haljina02_mini_fin_sk", 0, 18},
    {"pantalone10odabrane", game::kPants, "pantalone10_fin_sk", 50, 18},
    {"pantalone12odabrane", game::kPants, "pantalone12_fin_sk", 30, 18},
    {"pantalone13odabrane", game::kPants, "pantalone14_fin_sk", 33, 18},
    {"pantalone14odabrane", game::kPants, "pantalone14_fin_sk", 35, 18},
    {"pantalone15odabrane", game::kPants, "pantalone15_fin_sk", 44, 18},
    {"pantalone16odabrane", game::kPants, "pantalone16_fin_sk", 28, 18},
    {"pantalone17odabrane", game::kPants, "pantalone17_fin_sk", 13, 18},
    {"pantalone03odabrane", game::kPants, "pantalone03_mini_fin_sk", 19, 18},
    {"pantalone04odabrane", game::kPants, "pantalone04_fin_sk", 19, 18},
    {"pantalone01_34_odabrane", game::kPants, "pantalone01_3.4_fin_sk", 22, 18},
    {"pantalone01odabrane", game::kPants, "pantalone01_plitke_fin_sk", 22, 18},
    {"pantalone02_brisolda_odabrane", game::kPants, "pantalone02_fin_sk_brisolda", 37, 18},
    {"pantalone02odabrane", game::kPants, "pantalone02_fin_sk", 33, 18},
    {"pantaloneBezTeskturaOdabrane", game::kPants, "pantalone11_fin_sk", 0, 18},
    {"obuca03odabrana", game::kShoes, "obuca03_R_fin_sk", 14, 18},
    {"obuca15odabrana", game::kShoes, "obuca15_R_fin_sk", 0, 16},
    {"obucaBezTeksturaOdabrana", game::kShoes, "obuca13_R_fin_sk", 0, 18},
};
