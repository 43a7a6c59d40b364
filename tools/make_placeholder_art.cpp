// Writes the game's placeholder resources into a resources folder: pictures as PNG files and
// materials as JSON. Every picture has its own colours and pattern (a hue per item, stripes
// per texture index, a shape per decal), so a screenshot tells which is which.
//
//   make_placeholder_art ASSETS_DIR
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/ImageCodec.h"
#include "game/data/Catalog.h"
#include "game/data/DollModels.h"
#include "game/scenes/WardrobeTables.h"
#include "tools/AppIcon.h"
#include "tools/Backgrounds.h"
#include "tools/DialogArt.h"
#include "tools/DollArt.h"
#include "tools/InterfaceIcons.h"
#include "tools/ListIcons.h"
#include "tools/Painting.h"
#include "tools/PlaceholderSounds.h"

namespace {

using namespace tools;

// ------------------------------------------------------------------ the art tables

// Shared textures offered by the colour panels, "GenTextures/TeksturaA" + index; 99 is the
// panel spacer's.
const char* const kSharedTextures[] = {
    "01",   "01-1", "01-2", "02",   "02-1", "02-2", "03",   "03-1", "03-2", "03-3", "04",
    "05",   "05-1", "05-2", "05-3", "06",   "07",   "07-1", "07-2", "07-3", "08",   "09",
    "10",   "11",   "12",   "14",   "15",   "25",   "29",   "31",   "32",   "33",   "34",
    "34-1", "35",   "36",   "37",   "38",   "39",   "41",   "43",   "43-1", "44",   "45",
    "46",   "47",   "50",   "51",   "52",   "53",   "99"};

// Textures of one garment model: "Tekstura" + index + the model's name start.
const char* const kGarmentTextures[] = {
    "Tekstura01majica01",  "Tekstura49majica01",  "Tekstura02majica01",  "Tekstura03majica01",
    "Tekstura01majica07",  "Tekstura02majica07",  "Tekstura03majica07",  "Tekstura85majica07",
    "Tekstura12majica05",  "Tekstura55haljina07", "Tekstura56haljina07", "Tekstura57haljina07",
    "Tekstura58haljina07", "Tekstura59haljina07", "Tekstura60haljina07", "Tekstura12pantalone01"};

// Decal pictures named by the panels, the wearing rules and the accessory variants.
const char* const kDecals[] = {"majica10Decal",          "haljina09Decal",
                               "obuca01Decal",           "majica14Decal",
                               "majica17Decal",          "majica03-1Decal-2",
                               "majica03Decal-2",        "majica11Decal-1",
                               "haljina12Decal",         "haljina14Decal",
                               "haljina17Decal",         "haljina15Decal",
                               "haljina16Decal",         "haljina06Decal",
                               "pantalone12Decal",       "pantalone01-JeansDecal01-new",
                               "pantalone02-JeansDecal", "accessoriesVontemarisk",
                               "accessoriesDecal",       "accessoriesDecal0"};

// Interface materials that carry more than a picture.
struct InterfaceLook {
    const char* material;
    // The picture on "_MainTex"; empty for none, null for the material's own picture.
    const char* picture;
    // Declares "_DecalTex" and "_DecalColor", which the entry builders set.
    bool decal;
    Color color = kWhite;
};
const InterfaceLook kInterfaceLooks[] = {
    {"Interface/Background", "Bg1-1", false},
    {"Interface/ThumbPreview", "", false},
    // Cubes show the colour the builders give them, nothing of their own.
    {"Interface/ColorCube", "", true},
    {"Interface/ColorClothes", "", true},
    {"Interface/TextureThumb", nullptr, true},
    {"Interface/Spacer", nullptr, true},
    {"Interface/PrivacySheet", "", false},
    // Dims the wardrobe round the house advert.
    {"Interface/AdBackdrop", "", false, {0.1f, 0.05f, 0.15f, 0.55f}},
};

void GarmentTextures(Writer& w) {
    // Shared textures: stripes or checks whose count and slant come from the index; a variant
    // turns the hue and may change the pattern.
    for (const char* index : kSharedTextures) {
        int n = std::stoi(index);
        int variant = index[2] == '-' ? index[3] - '0' : 0;
        // A variant's hue steps far enough that it is told apart from other indices' hues.
        const float hue = HueOf(n) + 0.37f * static_cast<float>(variant);
        Color a = Hsv(hue, 0.55f, 0.95f);
        Color b = Hsv(hue, 0.85f, 0.55f);
        std::string name = std::string("TeksturaA") + index;
        w.Picture("GenTextures/" + name, (n + variant) % 3 == 2 ? Checker(a, b, n % 4 + 2)
                                                                : Stripes(a, b, n % 5 + 1, n % 3));
    }
    for (const char* name : kGarmentTextures) {
        int n = std::stoi(std::string(name).substr(8, 2));
        Color a = Hsv(HueOf(n + 7), 0.5f, 0.95f), b = Hsv(HueOf(n + 7), 0.9f, 0.5f);
        w.Picture(name, Dots(a, b, n % 3 + 2));
        w.Picture("thumb" + std::string(name).substr(0, 10), Dots(a, b, n % 3 + 2));
    }
    w.Picture("thumbTexture00-1", Checker(Hsv(0.1f, 0.3f, 1), Hsv(0.1f, 0.6f, 0.7f), 4));
    // Decals: a white shape on clear ground, tinted by the decal colour.
    const std::vector<std::string> kept = {"pantalone03Decal", "pantalone04Decal", "obuca03Decal",
                                           "obuca10Decal"};
    std::vector<std::string> decals(std::begin(kDecals), std::end(kDecals));
    decals.insert(decals.end(), kept.begin(), kept.end());
    for (size_t i = 0; i < decals.size(); ++i)
        w.Picture(decals[i], ShapeOn(kClear, kWhite, static_cast<int>(i)));
    w.Picture("accessoriesDF", Checker(Hsv(0.12f, 0.4f, 1), Hsv(0.12f, 0.2f, 0.8f), 3));
}

// Every interface material the scene names: an icon of its own unless it has a look above.
void Interface(Writer& w) {
    std::vector<game::scenes::ObjectRow> rows = game::scenes::WardrobeInterfaceRows();
    for (const auto& row : rows)
        for (const std::string& path : row.materials) {
            if (!path.starts_with("Interface/"))
                continue;
            const InterfaceLook* look = nullptr;
            for (const InterfaceLook& l : kInterfaceLooks)
                if (path == l.material)
                    look = &l;
            std::string picture = "InterfaceArt/" + path.substr(10);
            if (look && look->picture)
                picture = look->picture;
            else if (engine::Texture own; DialogPicture(path.substr(10), rows, own) ||
                                          InterfacePicture(path.substr(10), 64, own))
                w.Picture(picture, own);
            else
                w.Picture(picture, Icon(Hsv(HueOf(Hash(path) % 97), 0.6f, 0.9f), Hash(path) % 8));
            std::map<std::string, std::string> textures = {{"_MainTex", picture}};
            std::map<std::string, Color> colors;
            if (look && look->decal) {
                textures["_DecalTex"] = "";
                colors["_DecalColor"] = kWhite;
            }
            w.Material(path, look ? look->color : kWhite, textures, colors);
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    try {
        Writer w{std::filesystem::path(argv[1])};
        DollPictures(w);
        BackgroundPictures(w);
        GarmentTextures(w);
        ListIcons(w);
        Interface(w);
        tools::WriteAppIcon(argv[1]);
        tools::WritePlaceholderSounds(argv[1]);
        std::printf("wrote %zu resources to %s\n", w.count(), argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_placeholder_art: %s\n", e.what());
        return 1;
    }
    return 0;
}
