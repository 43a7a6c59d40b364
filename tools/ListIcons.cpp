// The pictures of the lists and strips, drawn by the engine's renderer from the doll's own
// shapes and materials. Each material set is an atlas whose cell N shows the item that
// template N stands for with that set (eyes, hairstyles, skins, tops, dresses, trousers,
// tights, shoes, accessory kinds); each accessory page shows its variants as they are worn;
// the background list shows its pictures; the make-up tiles and the category buttons show
// their own.
#include "tools/ListIcons.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/data/AccessoryKinds.h"
#include "game/data/Catalog.h"
#include "game/data/DollModels.h"
#include "game/scenes/DollLight.h"
#include "game/scenes/DollShapes.h"
#include "game/scenes/ListAtlas.h"
#include "tools/IconStudio.h"
#include "tools/InterfaceIcons.h"

namespace tools {

namespace {

using engine::Texture;
using engine::Vector3;
using game::scenes::kAtlasCells;
using game::scenes::kAtlasColumns;

constexpr int kCell = 64;
constexpr int kAtlasSize = kCell * kAtlasColumns;

// The card every cell sits on.
const Color kCard{0.97f, 0.96f, 0.95f, 1};
// Signs drawn on cards.
const Color kSign{0.42f, 0.32f, 0.55f, 1};

class Icons {
  public:
    explicit Icons(Writer& w) : w_(w), studio_(w.root().string()) {
        studio_.Light(game::scenes::kSunEuler, game::scenes::kSunIntensity,
                      game::scenes::kDollAmbient);
        for (const game::DollModel& m : game::DollModels())
            models_[m.name] = m;
    }

    // A loaded material's own copy, to change without touching the shared one.
    engine::MaterialPtr Copy(const std::string& path) {
        engine::MaterialPtr m = studio_.Material(path);
        if (!m)
            throw std::runtime_error("no material " + path);
        return std::make_shared<engine::Material>(*m);
    }

    // The doll's body and eyes in a skin, with an eye picture, make-up and tights.
    std::vector<Piece> Doll(int skin, const std::string& eye, const std::string& makeup,
                            const std::string& tights = {}) {
        std::string n = "0" + std::to_string(skin);
        engine::MaterialPtr body = Copy("BodySkin" + n), head = Copy("HeadSkin" + n);
        head->SetTexture("_DecalTex", studio_.Picture(makeup));
        body->SetTexture("_DecalTex", tights.empty() ? nullptr : studio_.Picture(tights));
        engine::MaterialPtr eyes = Copy("Doll/Oko");
        eyes->setMainTexture(studio_.Picture(eye));
        Vector3 right = game::scenes::kRightEye;
        return {{game::scenes::BodyMesh(), {body, head}},
                {game::scenes::EyeMesh(), {eyes}, right},
                {game::scenes::EyeMesh(), {eyes}, {-right.x, right.y, right.z}}};
    }

    // A model as the doll wears it at the start, with its left twin for a pair.
    std::vector<Piece> Model(const std::string& name, bool withTwin = false) {
        const game::DollModel& m = models_.at(name);
        std::vector<engine::MaterialPtr> materials;
        if (m.twoMaterials)
            materials.push_back(Copy(game::DollTrimMaterialPath(m)));
        materials.push_back(Copy(game::DollMaterialPath(m)));
        std::vector<Piece> pieces{{game::scenes::ModelMesh(m), materials}};
        if (withTwin && game::HasLeftTwin(name))
            pieces.push_back({pieces[0].mesh, materials, {}, {-1, 1, 1}});
        return pieces;
    }

    // An accessory model worn as one of its variants.
    std::vector<Piece> Variant(const game::AccessoryKind& kind, const game::AccessoryVariant& v) {
        std::vector<Piece> pieces = Model(std::string(kind.kindWord) + std::string(v.model));
        engine::MaterialPtr m = pieces[0].materials.back();
        m->setColor(v.color);
        m->setMainTexture(v.texture.empty() ? nullptr : studio_.Picture(std::string(v.texture)));
        m->SetTexture("_DecalTex",
                      v.decal.empty() ? nullptr : studio_.Picture(std::string(v.decal)));
        m->SetColor("_DecalColor", v.hasDecalColor ? v.decalColor : Color::white());
        return pieces;
    }

    Texture Render(const std::vector<Piece>& pieces, const View& view = {}) {
        return studio_.Render(pieces, view, kCell);
    }

    // The picture of a list entry, by its name.
    Texture Entry(const std::string& name) {
        auto box = [](Vector3 lo, Vector3 hi, float yaw = 0) {
            View v;
            v.min = lo;
            v.max = hi;
            v.yaw = yaw;
            return v;
        };
        if (name.starts_with("_oko"))  // the right eye, close
            return Render(Doll(1, name, "sminka01"), box({-0.44f, 6.4f, -1}, {-0.08f, 6.74f, 0}));
        if (name.starts_with("frizura")) {
            std::vector<Piece> p = Doll(1, "_oko01", "sminka01");
            for (Piece& hair : Model(name))
                p.push_back(hair);
            return Render(p, box({-1.7f, 4.6f, -1}, {1.7f, 8.4f, 1}, 25));
        }
        if (name.starts_with("Skin"))  // head and shoulders, all skin
            return Render(Doll(name.back() - '0', "_oko01", "sminka01"),
                          box({-1.5f, 4.2f, -1}, {1.5f, 7.5f, 1}));
        if (name.starts_with("Carapa")) {
            std::vector<Piece> p = Doll(1, "_oko01", "sminka01", name == "Carapa01" ? "" : name);
            return Render({p[0]}, box({-1, -4.6f, -1}, {1, -2.2f, 1}));  // the knees
        }
        if (name.starts_with("obuca")) {
            View side;
            side.yaw = 90;
            return Render(Model(name), side);
        }
        if (name.starts_with("Accessories")) {
            // A kind shows its first variant.
            for (const game::AccessoryStripKind& k : game::AccessoryStripKinds())
                if (name.find(std::string(k.kind.atlasWord)) != std::string::npos) {
                    const std::vector<Piece> worn = Variant(k.kind, k.variants[0]);
                    return Render(worn, StripView(k, worn));
                }
        }
        return Render(Model(name));
    }

    // How a strip's variants are seen: bracelets from a little above, so they read as rings;
    // a bag on a long strap by its lower end, so the bag and not the strap fills the cell.
    static View StripView(const game::AccessoryStripKind& k, const std::vector<Piece>& pieces) {
        View v;
        if (k.kind.item == game::ItemKind::Bracelets)
            v.pitch = 35;
        const engine::Mesh& m = *pieces[0].mesh;
        const Vector3 size = m.boundsMax - m.boundsMin;
        if (k.kind.item != game::ItemKind::Bags || size.y < 2.5f * std::max(size.x, size.z))
            return v;
        // The box round the corners of its lowest fifth, with room round it.
        v.margin = 0.18f;
        const float top = m.boundsMin.y + 0.2f * size.y;
        v.min = m.boundsMax;
        v.max = m.boundsMin;
        for (const engine::Mesh::Vertex& c : m.vertices)
            if (c.position.y <= top) {
                const Vector3& p = c.position;
                v.min = {std::min(v.min.x, p.x), std::min(v.min.y, p.y), std::min(v.min.z, p.z)};
                v.max = {std::max(v.max.x, p.x), std::max(v.max.y, p.y), std::max(v.max.z, p.z)};
            }
        return v;
    }

    Writer& w_;
    IconStudio studio_;
    std::map<std::string, game::DollModel> models_;
};

// A cell: the picture on its card.
Texture OnCard(const Texture& picture, const Color& ground = kCard) {
    Texture cell = Painted(
        [&](float u, float v) {
            float dx = std::max(std::fabs(u - 0.5f) - 0.4f, 0.0f),
                  dy = std::max(std::fabs(v - 0.5f) - 0.4f, 0.0f);
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > 0.08f)
                return Color(0.72f, 0.68f, 0.74f, 1);
            return d > 0.06f ? Color(0.82f, 0.78f, 0.84f, 1) : ground;
        },
        picture.width, picture.height);
    Over(picture, cell, 0, 0);
    return cell;
}

// Fewer shades compress far better and look the same at the size a cell is shown.
Texture Posterized(Texture t) {
    for (std::uint8_t& b : t.pixels)
        b = static_cast<std::uint8_t>(std::min(255, (b + 4) & ~7));
    return t;
}

// Atlases being filled, by picture path.
class Atlases {
  public:
    void Put(const std::string& path, int n, const Texture& cell) {
        auto [it, added] = pages_.try_emplace(path, kAtlasSize, kAtlasSize);
        if (added)
            for (int i = 0; i < kAtlasCells; ++i)
                Put(path, i, OnCard(Texture(kCell, kCell)));
        Blit(cell, it->second, (n % kAtlasColumns) * kCell,
             (kAtlasColumns - 1 - n / kAtlasColumns) * kCell);
    }
    void Write(Writer& w) const {
        for (const auto& [path, page] : pages_)
            w.Picture(path, Posterized(page), true);
    }

  private:
    std::map<std::string, Texture> pages_;
};

void CatalogAtlases(Icons& icons, Atlases& atlases, Writer& w) {
    for (auto list : {game::HairList(), game::SkinList(), game::TopList(), game::DressList(),
                      game::PantsList(), game::ShoesList(), game::AccessoryKindList()})
        for (const game::CatalogEntry& e : list) {
            if (e.isSpacer())
                continue;
            std::string set(e.materialSet), picture = "Art/" + set;
            atlases.Put(picture, e.templateIndex, OnCard(icons.Entry(e.name())));
            w.Material(set, kWhite, {{"_MainTex", picture}});
        }
}

void StripAtlases(Icons& icons, Atlases& atlases, Writer& w) {
    // The strips put an atlas page into these before use.
    w.Material("MaterialSetAccessoriesItems", kWhite, {{"_MainTex", ""}});
    w.Material("MaterialSetAccessoriesItems 1", kWhite, {{"_MainTex", ""}});
    const Texture none = OnCard(SignPicture("None", kCell, kSign));
    for (const game::AccessoryStripKind& k : game::AccessoryStripKinds()) {
        std::string page = "tekstureInterfejs" + std::string(k.kind.atlasWord) + "Selekcija";
        for (const std::string& p : {page, page + " 1"})
            atlases.Put(p, 0, none);
        for (size_t i = 0; i < k.variants.size(); ++i) {
            const game::AccessoryVariant& v = k.variants[i];
            int cell = static_cast<int>(i % game::kVariantsPerPage) + 1;
            // Variants of one model can differ only in a thin strap or a small stone, so the
            // card takes a light wash of the colour that sets the variant apart: its decal's
            // where another variant of the model shares its colour.
            const bool shared = std::any_of(
                k.variants.begin(), k.variants.end(), [&](const game::AccessoryVariant& o) {
                    return &o != &v && o.model == v.model && o.color == v.color;
                });
            Color wash = Mix(kCard, shared && v.hasDecalColor ? v.decalColor : v.color, 0.35f);
            wash.a = 1;
            const std::vector<Piece> worn = icons.Variant(k.kind, v);
            atlases.Put(i < game::kVariantsPerPage ? page : page + " 1", cell,
                        OnCard(icons.Render(worn, Icons::StripView(k, worn)), wash));
        }
    }
}

void BackgroundAtlas(Icons& icons, Atlases& atlases, Writer& w) {
    const char* const pictures[] = {"Bg01", "Bg1-1",     "Bg2-1", "Bg3-1",
                                    "Bg06", "BgBeach04", "Bg03_"};
    const std::string page = "Art/tekstureInterfejsPozadine";
    atlases.Put(page, 0, OnCard(SignPicture("Camera", kCell, kSign)));
    atlases.Put(page, 1, OnCard(SignPicture("CameraReverse", kCell, kSign)));
    for (int i = 0; i < 7; ++i) {
        engine::TexturePtr bg = icons.studio_.Picture(pictures[i]);
        if (!bg)
            throw std::runtime_error(std::string("no background ") + pictures[i]);
        // The picture is stored half turned for the background quad; the cell shows it upright.
        Texture upright = *bg;
        for (int p = 0; p < upright.width * upright.height; ++p)
            for (int ch = 0; ch < 4; ++ch)
                upright.pixels[static_cast<size_t>(p) * 4 + ch] =
                    bg->pixels[(static_cast<size_t>(upright.width * upright.height - 1 - p)) * 4 +
                               ch];
        Texture cell = OnCard(Texture(kCell, kCell));
        Blit(Resized(upright, kCell - 12, kCell - 12), cell, 6, 6);
        atlases.Put(page, i + 2, cell);
    }
    w.Material("tekstureInterfejsPozadine", kWhite, {{"_MainTex", page}});
}

// Make-up tiles: the face wearing each look.
void MakeupTiles(Icons& icons, Writer& w) {
    View face;
    face.min = {-0.56f, 5.85f, -1};
    face.max = {0.56f, 6.9f, 0};
    for (int i = 1; i <= 8; ++i) {
        std::string tile = "sminka0" + std::to_string(i);
        w.Picture("MakeupArt/" + tile, OnCard(icons.Render(icons.Doll(1, "_oko01", tile), face)));
        w.Material("Makeup/" + tile, kWhite, {{"_MainTex", "MakeupArt/" + tile}});
    }
}

// The category buttons show what their list holds.
void CategoryButtons(Icons& icons, Writer& w) {
    struct Button {
        const char* name;
        const char* model;
        Color tint;
    };
    const Button buttons[] = {
        {"Button_Top", "majica12_fin_sk", {0.95f, 0.55f, 0.65f, 1}},
        {"Button_Dress", "haljina12_fin_sk", {0.7f, 0.5f, 0.9f, 1}},
        {"Button_Pants", "pantalone10_fin_sk", {0.45f, 0.6f, 0.95f, 1}},
        {"Button_Shoes", "obuca13_R_fin_sk", {0.95f, 0.65f, 0.35f, 1}},
    };
    for (const Button& b : buttons) {
        View v;
        v.yaw = std::string(b.name) == "Button_Shoes" ? 90.0f : 0.0f;
        v.margin = 0.2f;
        w.Picture(std::string("InterfaceArt/") + b.name,
                  OnBadge(icons.Render(icons.Model(b.model), v), b.tint));
    }
    View head;
    head.min = {-1.6f, 4.9f, -1};
    head.max = {1.6f, 8.3f, 1};
    head.yaw = 20;
    head.margin = 0.16f;
    std::vector<Piece> doll = icons.Doll(1, "_oko02", "sminka02");
    for (Piece& hair : icons.Model("frizura07_fin_sk"))
        doll.push_back(hair);
    w.Picture("InterfaceArt/Button_HairAndMakeup",
              OnBadge(icons.Render(doll, head), {0.95f, 0.8f, 0.35f, 1}));
    View glasses;
    glasses.margin = 0.18f;
    const game::AccessoryStripKind& k = game::AccessoryStripKinds()[0];
    w.Picture("InterfaceArt/Button_Accessories",
              OnBadge(icons.Render(icons.Variant(k.kind, k.variants[4]), glasses),
                      {0.4f, 0.8f, 0.75f, 1}));
}

}  // namespace

void ListIcons(Writer& w) {
    Icons icons(w);
    Atlases atlases;
    CatalogAtlases(icons, atlases, w);
    StripAtlases(icons, atlases, w);
    BackgroundAtlas(icons, atlases, w);
    atlases.Write(w);
    MakeupTiles(icons, w);
    CategoryButtons(icons, w);
}

}  // namespace tools
