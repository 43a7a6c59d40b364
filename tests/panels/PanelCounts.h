/*
 * Holds the expected size of each garment's colour panel as plain data, one row per builder. A
 * test can wear the row's item as its kind, run the builder by name and compare the panel's
 * children with the sum of thumbnails, cubes and one spacer. For majica13odabrana that is 25 + 18
 * + 1 = 44: cube 0 is entry 0, the thumbnails are 1 to 25, the other cubes 26 to 42 and the spacer
 * 43.
 */
#pragma once

#include "game/data/ItemKinds.h"

// What each garment panel lists: thumbnails, colour cubes (cube 0 included), then one spacer.
// `item` is a doll object the builder serves.
struct PanelCount {
    // Passed as text to BuildColorPanel, so the compiler does not catch a changed letter. Spelling
    // differs between rows and has to be kept exactly.
    const char* builder;
    // PanelTest::GarmentIndex knows Top, Dress, Pants and Shoes; another kind would give index 4,
    // past the end of the four-element arrays it selects from.
    game::ItemKind kind;
    // Not a key for the row: pantalone14_fin_sk appears twice, with 33 and 35 thumbnails under
    // different builders.
    const char* item;
    int thumbnails;
    // Zero means that there is not even a cube 0, as for haljina07odabrana, whose 11 thumbnails
    // and spacer make 12 entries.
    int cubes;
};

// Being inline, the table is one object however many test files include it; constexpr works
// because the names are plain character pointers.
inline constexpr PanelCount kPanelCounts[] = {
    {"majica12odabrana", game::ItemKind::Top, "majica12_fin_sk", 42, 18},
    {"majica13odabrana", game::ItemKind::Top, "majica13_fin_sk", 25, 18},
    {"majica15odabrana", game::ItemKind::Top, "majica15_fin_sk", 25, 18},
    {"majica14odabrana", game::ItemKind::Top, "majica14_fin_sk", 31, 18},
    {"majica16odabrana", game::ItemKind::Top, "majica16_fin_sk", 33, 18},
    {"majica17odabrana", game::ItemKind::Top, "majica17_fin_sk", 35, 18},
    {"majica01odabrana", game::ItemKind::Top, "majica01_fin_sk_bezrukava", 22, 18},
    {"majica07odabrana", game::ItemKind::Top, "majica07_3.4_fin_sk", 22, 18},
    {"majica05odabrana", game::ItemKind::Top, "majica05_fin_sk", 19, 18},
    {"majica03kratkirukavi_odabrana", game::ItemKind::Top, "majica03_kratkirukavi_fin_sk", 19, 18},
    {"majica03odabrana", game::ItemKind::Top, "majica03_fin_sk", 19, 18},
    {"majica08odabrana", game::ItemKind::Top, "majica08_skracena_fin_sk", 0, 9},
    {"majica10odabrana", game::ItemKind::Top, "majica10_fin_sk", 19, 18},
    {"majicaBezTeksturaOdabrana", game::ItemKind::Top, "majica18_fin_sk", 0, 18},
    {"haljina12odabrana", game::ItemKind::Dress, "haljina12_fin_sk", 40, 18},
    {"haljina14odabrana", game::ItemKind::Dress, "haljina14_fin_sk", 45, 18},
    {"haljina17odabrana", game::ItemKind::Dress, "haljina17_fin_sk", 40, 18},
    {"haljina13odabrana", game::ItemKind::Dress, "haljina13_fin_sk", 51, 18},
    {"haljina18odabrana", game::ItemKind::Dress, "haljina18_fin_sk", 0, 18},
    {"haljina15odabrana", game::ItemKind::Dress, "haljina15_fin_sk", 20, 18},
    {"haljina16odabrana", game::ItemKind::Dress, "haljina16_fin_sk", 51, 18},
    {"haljina01odabrana", game::ItemKind::Dress, "haljina01_skracena_fin_sk", 20, 18},
    {"haljina03odabrana", game::ItemKind::Dress, "haljina03_fin_sk", 20, 18},
    {"haljina07odabrana", game::ItemKind::Dress, "haljina07_fin_sk", 11, 0},
    {"haljina06odabrana", game::ItemKind::Dress, "haljina06_fin_sk", 26, 18},
    {"haljina10odabrana", game::ItemKind::Dress, "haljina10_fin_sk", 0, 18},
    {"haljina11odabrana", game::ItemKind::Dress, "haljina11_fin_sk", 39, 18},
    {"haljinaBezTeksturaOdabrana", game::ItemKind::Dress, "haljina02_mini_fin_sk", 0, 18},
    {"pantalone10odabrane", game::ItemKind::Pants, "pantalone10_fin_sk", 50, 18},
    {"pantalone12odabrane", game::ItemKind::Pants, "pantalone12_fin_sk", 30, 18},
    {"pantalone13odabrane", game::ItemKind::Pants, "pantalone14_fin_sk", 33, 18},
    {"pantalone14odabrane", game::ItemKind::Pants, "pantalone14_fin_sk", 35, 18},
    {"pantalone15odabrane", game::ItemKind::Pants, "pantalone15_fin_sk", 44, 18},
    {"pantalone16odabrane", game::ItemKind::Pants, "pantalone16_fin_sk", 28, 18},
    {"pantalone17odabrane", game::ItemKind::Pants, "pantalone17_fin_sk", 13, 18},
    {"pantalone03odabrane", game::ItemKind::Pants, "pantalone03_mini_fin_sk", 19, 18},
    {"pantalone04odabrane", game::ItemKind::Pants, "pantalone04_fin_sk", 19, 18},
    {"pantalone01_34_odabrane", game::ItemKind::Pants, "pantalone01_3.4_fin_sk", 22, 18},
    {"pantalone01odabrane", game::ItemKind::Pants, "pantalone01_plitke_fin_sk", 22, 18},
    {"pantalone02_brisolda_odabrane", game::ItemKind::Pants, "pantalone02_fin_sk_brisolda", 37, 18},
    {"pantalone02odabrane", game::ItemKind::Pants, "pantalone02_fin_sk", 33, 18},
    {"pantaloneBezTeskturaOdabrane", game::ItemKind::Pants, "pantalone11_fin_sk", 0, 18},
    {"obuca03odabrana", game::ItemKind::Shoes, "obuca03_R_fin_sk", 14, 18},
    {"obuca15odabrana", game::ItemKind::Shoes, "obuca15_R_fin_sk", 0, 16},
    {"obucaBezTeksturaOdabrana", game::ItemKind::Shoes, "obuca13_R_fin_sk", 0, 18},
};
