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
#include "engine/resources/Material.h"
#include "game/data/Catalog.h"
#include "game/data/DollModels.h"
#include "game/scenes/WardrobeTables.h"
#include "tools/AppIcon.h"
#include "tools/PlaceholderSounds.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using Paint = std::function<Color(float u, float v)>;

// ------------------------------------------------------------------ colours and shapes

Color Hsv(float h, float s, float v, float a = 1) {
    h = h - std::floor(h);
    float i = std::floor(h * 6), f = h * 6 - i;
    float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    switch (static_cast<int>(i) % 6) {
        case 0:
            return {v, t, p, a};
        case 1:
            return {q, v, p, a};
        case 2:
            return {p, v, t, a};
        case 3:
            return {p, q, v, a};
        case 4:
            return {t, p, v, a};
        default:
            return {v, p, q, a};
    }
}

// Well-spread hues for consecutive numbers.
float HueOf(int n) {
    return 0.07f + 0.618034f * static_cast<float>(n);
}

int Hash(const std::string& s) {
    unsigned h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(h & 0x7fffffff);
}

Color Mix(const Color& a, const Color& b, float t) {
    return a * (1 - t) + b * t;
}

// Text-free shapes in the unit square, numbered so each decal and icon can have its own.
bool InShape(int shape, float u, float v) {
    float x = u * 2 - 1, y = v * 2 - 1;
    float r = std::sqrt(x * x + y * y);
    switch (shape % 8) {
        case 0:
            return r < 0.7f;
        case 1:
            return r < 0.8f && r > 0.45f;
        case 2:
            return std::fabs(x) + std::fabs(y) < 0.8f;
        case 3:
            return std::fabs(x) < 0.25f || std::fabs(y) < 0.25f;
        case 4:
            return y > -0.7f && std::fabs(x) < (0.7f - y) * 0.55f && y < 0.7f;
        case 5: {
            float a = std::atan2(y, x);
            return r < 0.45f + 0.35f * std::cos(5 * a);
        }
        case 6: {
            float hx = std::fabs(x), hy = -y + 0.2f;
            return (hx - 0.35f) * (hx - 0.35f) + (hy - 0.25f) * (hy - 0.25f) < 0.13f ||
                   (hy < 0.25f && hy > -0.75f && hx < (hy + 0.75f) * 0.68f);
        }
        default:
            return std::fabs(x) < 0.7f && std::fabs(y) < 0.7f &&
                   (std::fabs(x) > 0.45f || std::fabs(y) > 0.45f);
    }
}

// ------------------------------------------------------------------ painters

Paint Stripes(Color a, Color b, int count, int direction) {
    return [=](float u, float v) {
        float t = direction == 0 ? v : direction == 1 ? u : (u + v) * 0.5f;
        return static_cast<int>(t * static_cast<float>(count) * 2) % 2 ? b : a;
    };
}

Paint Checker(Color a, Color b, int cells) {
    return [=](float u, float v) {
        int cx = static_cast<int>(u * static_cast<float>(cells));
        int cy = static_cast<int>(v * static_cast<float>(cells));
        return (cx + cy) % 2 ? b : a;
    };
}

Paint Dots(Color a, Color b, int count) {
    return [=](float u, float v) {
        float fx = u * static_cast<float>(count), fy = v * static_cast<float>(count);
        float dx = fx - std::floor(fx) - 0.5f, dy = fy - std::floor(fy) - 0.5f;
        return dx * dx + dy * dy < 0.09f ? b : a;
    };
}

Paint ShapeOn(Color ground, Color ink, int shape) {
    return [=](float u, float v) { return InShape(shape, u, v) ? ink : ground; };
}

// An icon: a framed tile with its own shape.
Paint Icon(Color base, int shape) {
    return [=](float u, float v) {
        if (u < 0.08f || u > 0.92f || v < 0.08f || v > 0.92f)
            return base * 0.55f + Color(0, 0, 0, 0.45f);
        return InShape(shape, u, v) ? Color(1, 1, 1, 1) : base;
    };
}

// A page of 3 x 3 cells, each in its own hue with its own shape.
Paint Atlas(float hue) {
    return [=](float u, float v) {
        int cx = std::min(2, static_cast<int>(u * 3)), cy = std::min(2, static_cast<int>(v * 3));
        int cell = cy * 3 + cx;
        Color ground = Hsv(hue + 0.08f * static_cast<float>(cell), 0.5f, 0.95f);
        return InShape(cell, u * 3 - static_cast<float>(cx), v * 3 - static_cast<float>(cy))
                   ? Hsv(hue + 0.08f * static_cast<float>(cell), 0.9f, 0.5f)
                   : ground;
    };
}

// ------------------------------------------------------------------ output

class Writer {
  public:
    explicit Writer(fs::path root) : root_(std::move(root)) {}

    void Picture(const std::string& path, const Paint& paint, int w = 16, int h = 16) {
        if (!pictures_.insert(path).second)
            return;
        engine::Texture t(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                t.SetPixel(x, y,
                           paint((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                                 (static_cast<float>(y) + 0.5f) / static_cast<float>(h)));
        Write(path + ".png", engine::EncodePng(t));
    }

    // A material: its colour, textures by property (empty path for a declared empty slot)
    // and further colours; lit ones take the scene's light.
    void Material(const std::string& path, const Color& color,
                  const std::map<std::string, std::string>& textures,
                  const std::map<std::string, Color>& colors = {}, bool lit = false) {
        if (!materials_.insert(path).second)
            return;
        nlohmann::ordered_json j;
        if (lit)
            j["shader"] = engine::Material::kLitShader;
        j["color"] = Json(color);
        if (!colors.empty()) {
            nlohmann::ordered_json c = nlohmann::ordered_json::object();
            for (const auto& [k, v] : colors)
                c[k] = Json(v);
            j["colors"] = c;
        }
        nlohmann::ordered_json t = nlohmann::ordered_json::object();
        for (const auto& [k, v] : textures)
            t[k] = v.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(v);
        j["textures"] = t;
        std::string text = j.dump() + "\n";
        Write(path + ".mat", {text.begin(), text.end()});
    }

    size_t count() const { return pictures_.size() + materials_.size(); }

  private:
    static nlohmann::ordered_json Json(const Color& c) {
        auto r = [](float f) { return std::round(f * 1000) / 1000; };
        return {r(c.r), r(c.g), r(c.b), r(c.a)};
    }
    void Write(const std::string& rel, const std::vector<std::uint8_t>& bytes) {
        fs::path p = root_ / rel;
        fs::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + p.string());
    }

    fs::path root_;
    std::set<std::string> pictures_, materials_;
};

// ------------------------------------------------------------------ the art tables

const Color kWhite = Color::white();
const Color kClear = Color::clear();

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

const char* const kBackgrounds[] = {"Bg01", "Bg1-1",     "Bg2-1", "Bg3-1",
                                    "Bg06", "BgBeach04", "Bg03_"};

const char* const kMaterialSets[] = {"MaterialSetFrizure", "MaterialSetMajice",
                                     "MaterialSetHaljine", "MaterialSetPantalone",
                                     "MaterialSetObuca"};

// Interface materials that carry more than a picture.
struct InterfaceLook {
    const char* material;
    // The picture on "_MainTex"; empty for none, null for the material's own picture.
    const char* picture;
    // Declares "_DecalTex" and "_DecalColor", which the entry builders set.
    bool decal;
};
const InterfaceLook kInterfaceLooks[] = {
    {"Interface/Background", "Bg1-1", false},  {"Interface/ThumbPreview", "", false},
    {"Interface/ColorCube", nullptr, true},    {"Interface/ColorClothes", "", true},
    {"Interface/TextureThumb", nullptr, true}, {"Interface/Spacer", nullptr, true},
    {"Interface/PrivacySheet", "", false},
};

void Skins(Writer& w) {
    const Color tones[] = {{1, 0.87f, 0.77f, 1},
                           {0.93f, 0.75f, 0.6f, 1},
                           {0.76f, 0.55f, 0.4f, 1},
                           {0.5f, 0.33f, 0.22f, 1}};
    for (int i = 0; i < 4; ++i) {
        std::string n = "0" + std::to_string(i + 1);
        // Body: the skin tone with i + 1 faint bands, so the number shows; head: a face shape.
        w.Picture("Art/BodySkin" + n,
                  Stripes(tones[i], tones[i] * 0.92f + Color(0, 0, 0, 0.08f), i + 1, 0));
        w.Picture("Art/HeadSkin" + n,
                  ShapeOn(tones[i], tones[i] * 0.85f + Color(0, 0, 0, 0.15f), 0));
        w.Material("BodySkin" + n, kWhite, {{"_MainTex", "Art/BodySkin" + n}, {"_DecalTex", ""}},
                   {}, true);
        w.Material("HeadSkin" + n, kWhite, {{"_MainTex", "Art/HeadSkin" + n}, {"_DecalTex", ""}},
                   {}, true);
    }
}

void FacePictures(Writer& w) {
    for (int i = 1; i <= 4; ++i) {
        Color iris = Hsv(HueOf(i) + 0.5f, 0.8f, 0.8f);
        w.Picture("_oko0" + std::to_string(i), [=](float u, float v) {
            float x = u - 0.5f, y = v - 0.5f, r = std::sqrt(x * x + y * y);
            return r < 0.12f ? Color(0, 0, 0, 1) : r < 0.32f ? iris : kWhite;
        });
    }
    w.Material("Doll/Oko", kWhite, {{"_MainTex", "_oko01"}}, {}, true);
    // Make-up: lips and cheeks of their own hue on a clear face.
    for (int i = 1; i <= 8; ++i) {
        std::string tile = "sminka0" + std::to_string(i);
        Color paint = Hsv(HueOf(i) * 0.3f + 0.9f, 0.7f, 0.9f);
        w.Picture(tile, [=](float u, float v) {
            float lx = (u - 0.5f) / 0.22f, ly = (v - 0.25f) / 0.07f;
            float cx = std::fabs(u - 0.5f) - 0.28f, cy = v - 0.45f;
            if (lx * lx + ly * ly < 1)
                return paint;
            if (cx * cx + cy * cy < 0.006f * static_cast<float>(i % 4 + 1))
                return Color(paint.r, paint.g, paint.b, 0.5f);
            return kClear;
        });
        w.Material("Makeup/" + tile, kWhite, {{"_MainTex", tile}});
    }
    // Tights: see-through stripes, one count and hue each.
    for (int i = 2; i <= 10; ++i) {
        Color c = Hsv(HueOf(i + 20), 0.6f, 0.6f, 0.75f);
        w.Picture((i < 10 ? "Carapa0" : "Carapa") + std::to_string(i),
                  Stripes(c, c * 0.7f, i % 5 + 2, i % 2));
    }
}

void Backgrounds(Writer& w) {
    for (int i = 0; i < 7; ++i) {
        Color top = Hsv(HueOf(i + 40), 0.4f, 1), bottom = Hsv(HueOf(i + 40) + 0.3f, 0.6f, 0.6f);
        w.Picture(
            kBackgrounds[i],
            [=](float u, float v) {
                Color ground = Mix(bottom, top, v);
                return InShape(i, u, v * 1.5f - 0.25f) ? ground * 0.7f + Color(0, 0, 0, 0.3f)
                                                       : ground;
            },
            32, 48);
    }
    w.Picture("Art/tekstureInterfejsPozadine", Atlas(0.55f), 48, 48);
    w.Material("tekstureInterfejsPozadine", kWhite,
               {{"_MainTex", "Art/tekstureInterfejsPozadine"}});
}

void GarmentTextures(Writer& w) {
    // Shared textures: stripes whose count and slant come from the index, hue from the variant.
    for (const char* index : kSharedTextures) {
        int n = std::stoi(index);
        int variant = index[2] == '-' ? index[3] - '0' : 0;
        Color a = Hsv(HueOf(n) + 0.09f * static_cast<float>(variant), 0.55f, 0.95f);
        Color b = Hsv(HueOf(n) + 0.09f * static_cast<float>(variant), 0.85f, 0.55f);
        std::string name = std::string("TeksturaA") + index;
        w.Picture("GenTextures/" + name,
                  n % 3 == 2 ? Checker(a, b, n % 4 + 2) : Stripes(a, b, n % 5 + 1, n % 3));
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

void Catalog(Writer& w) {
    // Item-list pages: one hue a category, darker for the locked collections.
    int set = 0;
    for (const char* base : kMaterialSets) {
        for (const char* variant : {"", "Celvora", "Brisolda"}) {
            std::string name = std::string(base) + variant;
            w.Picture("Art/" + name, Atlas(HueOf(set++)), 48, 48);
            w.Material(name, kWhite, {{"_MainTex", "Art/" + name}});
        }
    }
    for (const char* name : {"MaterialSetKoza", "MaterialSetAccessories"}) {
        w.Picture("Art/" + std::string(name), Atlas(HueOf(set++)), 48, 48);
        w.Material(name, kWhite, {{"_MainTex", "Art/" + std::string(name)}});
    }
    // Accessory pages: the strips put an atlas picture into these before use.
    w.Material("MaterialSetAccessoriesItems", kWhite, {{"_MainTex", ""}});
    w.Material("MaterialSetAccessoriesItems 1", kWhite, {{"_MainTex", ""}});
    for (const game::AccessoryKind& kind : game::AccessoryKinds()) {
        std::string page = "tekstureInterfejs" + std::string(kind.atlasWord) + "Selekcija";
        w.Picture(page, Atlas(HueOf(set)), 48, 48);
        w.Picture(page + " 1", Atlas(HueOf(set++) + 0.5f), 48, 48);
    }
}

// Each doll model: a pale picture in its own hue with a pattern of its part.
void Doll(Writer& w) {
    for (const game::DollModel& m : game::DollModels()) {
        if (m.leftTwin)
            continue;
        int part = static_cast<int>(m.part);
        Color base = Hsv(HueOf(m.number + 3 * part), 0.35f, 1);
        Color ink = Hsv(HueOf(m.number + 3 * part), 0.8f, 0.65f);
        int count = m.number % 4 + 2;
        Paint paint;
        switch (m.part) {
            case game::DollPart::Hair:
                paint = Dots(base, ink, count);
                break;
            case game::DollPart::Top:
                paint = Stripes(base, ink, count, 0);
                break;
            case game::DollPart::Dress:
                paint = Stripes(base, ink, count, 2);
                break;
            case game::DollPart::Pants:
                paint = Stripes(base, ink, count, 1);
                break;
            case game::DollPart::Shoe:
                paint = Checker(base, ink, count);
                break;
            default:
                paint = ShapeOn(base, ink, m.number + part);
                break;
        }
        w.Picture(game::DollPicturePath(m), paint);
        std::map<std::string, std::string> textures = {{"_MainTex", game::DollPicturePath(m)}};
        std::map<std::string, Color> colors;
        if (m.part != game::DollPart::Hair) {
            textures["_DecalTex"] = std::string(m.decal);
            colors["_DecalColor"] = game::StartDecalColor(m);
        }
        if (game::IsGarment(m.part))
            colors["_RimColor"] = kClear;
        w.Material(game::DollMaterialPath(m), kWhite, textures, colors, true);
        if (m.twoMaterials)
            w.Material(game::DollTrimMaterialPath(m), {0.1f, 0.1f, 0.1f, 1}, {{"_MainTex", ""}}, {},
                       true);
    }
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
            else
                w.Picture(picture, Icon(Hsv(HueOf(Hash(path) % 97), 0.6f, 0.9f), Hash(path) % 8));
            std::map<std::string, std::string> textures = {{"_MainTex", picture}};
            std::map<std::string, Color> colors;
            if (look && look->decal) {
                textures["_DecalTex"] = "";
                colors["_DecalColor"] = kWhite;
            }
            w.Material(path, kWhite, textures, colors);
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    try {
        Writer w{fs::path(argv[1])};
        Skins(w);
        FacePictures(w);
        Backgrounds(w);
        GarmentTextures(w);
        Catalog(w);
        Doll(w);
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
