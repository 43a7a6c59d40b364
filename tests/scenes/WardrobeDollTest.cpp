/*
 * Holds the doll of the loaded wardrobe scene to the names, materials, animation clips and shapes
 * that the catalogue and the dressing rules count on. The checks run from catalogue entries to
 * doll children, and from those children back to their renderers and meshes, with a name's prefix
 * deciding which rules apply to an object. Right and left pieces are linked through
 * game::LeftTwin, so a pair must agree in name and in material count. The lighting test renders
 * the scene twice, with the light on and off, and compares the two pictures pixel by pixel.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/components/Animation.h"
#include "engine/components/Light.h"
#include "engine/components/Renderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/data/Catalog.h"
#include "tests/scenes/LoadedWardrobeFixture.h"
#include "tests/support/Phone.h"

using namespace scene_test;
using engine::Renderer;
using testing_support::kPhone;

namespace {

using WardrobeDollTest = LoadedWardrobeFixture;

// Prefixes are matched with their case: garments and hair start in lower case, accessories with a
// capital. A kind without an entry here is passed over by the tests that filter through Wearable.
constexpr std::string_view kWearables[] = {"frizura", "majica",    "haljina", "pantalone", "obuca",
                                           "Naocare", "Narukvica", "Ogrlica", "Torbica",   "kaput"};

// Model numbers and suffixes play no part in the match: "majica12_fin_sk" counts, while "Telo" and
// "okoD" do not.
bool Wearable(const std::string& name) {
    for (std::string_view p : kWearables)
        if (name.starts_with(p))
            return true;
    return false;
}

}  // namespace

TEST_F(WardrobeDollTest, EveryItemOfTheCatalogHangsOnTheDollWithItsTwin) {
    Transform& d = doll().transform();
    // A failed ASSERT returns from the lambda alone, so the loops below still go through the
    // remaining names.
    auto expectChild = [&](const std::string& name) {
        engine::Ref<Transform> t = d.Find(name);
        ASSERT_TRUE(t) << name;
        EXPECT_EQ(t->parentPtr(), &d) << name << " is not a direct child of the doll";
    };
    int garments = 0;
    for (auto list : {game::HairList(), game::TopList(), game::DressList(), game::PantsList(),
                      game::ShoesList()})
        for (const game::CatalogEntry& e : list) {
            std::string name = e.name();
            if (!Wearable(name))
                continue;  // eyes, tights and the spacer are pictures, not doll objects
            ++garments;
            expectChild(name);
            if (name.starts_with("obuca"))
                expectChild(game::LeftTwin(name));
        }
    // One count per wearable catalogue entry, 93 in all. A shoe's left twin is looked up too but
    // adds nothing.
    EXPECT_EQ(garments, 15 + 21 + 21 + 21 + 15);
    EXPECT_TRUE(d.Find("obuca13_L_fin_sk"));

    // Wearing reads an accessory's doll object from the first 16 characters of its tile name
    // (bracelets 20), so the model names must have exactly that length.
    for (const game::AccessoryKind& kind : game::AccessoryKinds())
        for (std::string_view model : kind.models) {
            // "Narukvica" has 9 letters, so a bracelet's model part must bring 11 more to reach
            // 20.
            std::string name = std::string(kind.kindWord) + std::string(model);
            EXPECT_EQ(name.size(), kind.kindWord == "Narukvica" ? 20u : 16u) << name;
            expectChild(name);
            if (kind.kindWord == "Narukvica")
                expectChild(game::LeftTwin(name));
        }
    // A hair colour's purchase id is read at a fixed place that needs 16-character names.
    for (const game::CatalogEntry& e : game::HairList()) {
        // The list is narrowed to hair before measuring. "frizura07_fin_sk" shows the length: 7
        // letters, 2 digits and 7 characters of suffix make 16.
        if (e.category == "frizura") {
            EXPECT_EQ(e.name().size(), 16u) << e.name();
        }
    }
}

TEST_F(WardrobeDollTest, DefaultOutfitIsExactlyWhatTheDollShows) {
    std::set<std::string> shown;
    // activeSelf reads the garment's own switch, so a hidden parent would not change the result.
    for (Transform* c : doll().transform().children())
        if (Wearable(c->name()) && c->gameObject().activeSelf())
            shown.insert(c->name());
    // Comparing whole sets catches a surplus garment as well as a missing one; no dress and no
    // accessory may be on at the start.
    EXPECT_EQ(shown,
              (std::set<std::string>{"frizura07_fin_sk", "majica12_fin_sk", "pantalone10_fin_sk",
                                     "obuca13_R_fin_sk", "obuca13_L_fin_sk"}));
    // Body and eyes have no wearable prefix, so the set above leaves them out. Here the parents
    // must be active as well.
    for (const char* always : {"Telo", "okoD", "okoL"})
        EXPECT_TRUE(Named(always).activeInHierarchy()) << always;
}

TEST_F(WardrobeDollTest, BodyEyesAndGarmentsCarryTheMaterialsTheRulesUse) {
    auto& body = *Named("Telo").GetComponent<Renderer>();
    // The order is fixed: slot 0 is the body and takes the tights, slot 1 is the head and takes
    // the make-up. The size is asserted first because both slots are indexed below.
    ASSERT_EQ(body.sharedMaterials.size(), 2u);
    ASSERT_TRUE(body.sharedMaterials[0] && body.sharedMaterials[1]);
    EXPECT_TRUE(body.sharedMaterials[0]->name.starts_with("BodySkin"));
    EXPECT_TRUE(body.sharedMaterials[1]->name.starts_with("HeadSkin"));
    EXPECT_TRUE(body.sharedMaterials[0]->HasProperty("_DecalTex")) << "tights";
    EXPECT_TRUE(body.sharedMaterials[1]->HasProperty("_DecalTex")) << "make-up";
    for (const char* eye : {"okoD", "okoL"}) {
        auto r = Named(eye).GetComponent<Renderer>();
        ASSERT_TRUE(r && r->sharedMaterial()) << eye;
        EXPECT_TRUE(r->sharedMaterial()->mainTexture()) << eye;
    }

    // Colour and texture go on the last material; a top has only one.
    std::map<std::string, std::set<size_t>> counts;
    for (Transform* c : doll().transform().children()) {
        if (!Wearable(c->name()))
            continue;
        SCOPED_TRACE(c->name());
        auto r = c->gameObject().GetComponent<Renderer>();
        ASSERT_TRUE(r);
        const size_t n = r->sharedMaterials.size();
        ASSERT_TRUE(n == 1 || n == 2);
        // With one material this is slot 0, with two it is slot 1.
        engine::MaterialPtr m = r->sharedMaterials.back();
        ASSERT_TRUE(m);
        if (!c->name().starts_with("frizura")) {
            for (const char* prop : {"_MainTex", "_DecalTex", "_DecalColor"})
                EXPECT_TRUE(m->HasProperty(prop)) << prop;
        }
        // What remains true are tops, dresses, trousers, shoes and "kaput".
        const bool garment = !c->name().starts_with("frizura") &&
                             !c->name().starts_with("Naocare") &&
                             !c->name().starts_with("Narukvica") &&
                             !c->name().starts_with("Ogrlica") && !c->name().starts_with("Torbica");
        // An equality, so it works both ways: garments must have the rim colour, hair and
        // accessories must not.
        EXPECT_EQ(m->HasProperty("_RimColor"), garment);
        for (std::string_view kind : {"majica", "haljina", "pantalone", "obuca"})
            if (c->name().starts_with(kind))
                counts[std::string(kind)].insert(n);
        // Equal counts make the last material of a twin sit at the same index as on its right
        // piece.
        if (game::HasLeftTwin(c->name())) {
            auto twin = doll().transform().Find(game::LeftTwin(c->name()));
            ASSERT_TRUE(twin);
            EXPECT_EQ(twin->gameObject().GetComponent<Renderer>()->sharedMaterials.size(), n);
        }
    }
    EXPECT_EQ(counts["majica"], (std::set<size_t>{1}));
    for (const char* kind : {"haljina", "pantalone", "obuca"})
        EXPECT_EQ(counts[kind], (std::set<size_t>{1, 2})) << kind << " should have models of both";

    // Models whose decal stays under a texture: one material, and a black decal colour so the
    // panel's marker finds the texture's thumbnail by its name without decal parts.
    for (const char* kept :
         {"pantalone03_fin_sk", "pantalone04_fin_sk", "obuca03_R_fin_sk", "obuca10_R_fin_sk"}) {
        auto r = Named(kept).GetComponent<Renderer>();
        ASSERT_EQ(r->sharedMaterials.size(), 1u) << kept;
        EXPECT_TRUE(r->sharedMaterial()->GetTexture("_DecalTex")) << kept;
        // Black has to be the stored decal colour even though a decal texture is present, which
        // the line before confirms.
        EXPECT_EQ(r->sharedMaterial()->GetColor("_DecalColor"), engine::Color::black()) << kept;
    }
}

TEST_F(WardrobeDollTest, TheDollIsLitAndTheInterfaceIsNot) {
    // Materials under the doll are lit, every other one keeps its colours.
    engine.ForEachObject([&](GameObject& g) {
        auto r = g.GetComponent<Renderer>();
        if (!r)
            return;
        // The slash at the end leaves the holder itself out, so materials count as the doll's from
        // its children downwards.
        const bool onDoll = g.path().starts_with("/Doll_Holder/");
        for (const auto& m : r->sharedMaterials) {
            if (m) {
                EXPECT_EQ(m->lit(), onDoll) << g.path() << " " << m->name;
            }
        }
    });
    // Without the light, the body's pixels darken and the bottom bar's stay.
    auto light = Named("Directional Light").GetComponent<engine::Light>();
    ASSERT_TRUE(light && light->enabled);
    engine.screenWidth = kPhone.width;
    engine.screenHeight = kPhone.height;
    engine::SoftwareRenderer renderer(engine);
    renderer.Render();
    // Probed while the light is on. Light changes colours but not which object owns a pixel, so
    // this map serves both pictures.
    engine::Visibility shown = renderer.Probe();
    const engine::Texture lit = renderer.framebuffer();
    light->enabled = false;
    renderer.Render();
    const engine::Texture dark = renderer.framebuffer();
    int darker = 0, same = 0, barPixels = 0;
    for (int y = 0; y < lit.height; ++y)
        for (int x = 0; x < lit.width; ++x) {
            const engine::ObjectPixels* o = shown.At(x, y);
            // Four values per pixel, rows one after another; at is the first of the four. At width
            // 1080, the pixel x = 2, y = 1 starts at (1080 + 2) * 4 = 4328.
            size_t at = (static_cast<size_t>(y) * lit.width + x) * 4;
            // A body pixel counts when it loses more than 40 levels: from 100 down to 59 counts,
            // down to 60 does not.
            if (o && o->path == "/Doll_Holder/Doll/Telo")
                darker += dark.pixels[at] + 40 < lit.pixels[at];
            if (o && o->path == "/bottomMenu") {
                ++barPixels;
                same += dark.pixels[at] == lit.pixels[at];
            }
        }
    EXPECT_GT(darker, 1000);
    // Without a minimum of bar pixels the equality below would also hold for 0 and 0.
    EXPECT_GT(barPixels, 1000);
    EXPECT_EQ(same, barPixels);
}

// A curve with an empty path moves the doll object itself. Rotation curves with a path, which turn
// parts below it, are therefore allowed.
TEST_F(WardrobeDollTest, DollIdlesAndHasItsPoses) {
    auto anim = doll().GetComponent<engine::Animation>();
    ASSERT_TRUE(anim);
    for (const char* clip : {"Idle", "IdleTasna", "Posing", "PosingTasna"})
        EXPECT_TRUE(anim->HasClip(clip)) << clip;
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    // The clips must leave the doll's rotation to the turning gestures.
    for (const char* clip : {"Idle", "IdleTasna", "Posing", "PosingTasna"})
        for (const engine::Curve& c : anim->GetClip(clip)->curves)
            EXPECT_FALSE(c.path.empty() && c.property == engine::Curve::Property::LocalRotation)
                << clip;
    EXPECT_EQ(doll().transform().parent()->name(), "Doll_Holder");
}

TEST_F(WardrobeDollTest, GarmentPanelNamesTellTheirKind) {
    // A locked texture's kind is the name of its panel from the sixth character on, without
    // "_Holder".
    auto s = controller();
    // The table keeps the addresses of the controller's references, so s has to stay alive while
    // the loop runs.
    const std::pair<engine::Ref<GameObject>*, const char*> panels[] = {
        {&s.panels.colorHolderTop, "Top"},
        {&s.panels.colorHolderDress, "Dress"},
        {&s.panels.colorHolderPants, "Pants"},
        {&s.panels.colorHolderShoes, "Shoes"},
    };
    for (const auto& [panel, kind] : panels) {
        // substr throws when a name has fewer than five characters, which also fails the test.
        std::string name = (*panel)->name().substr(5);
        // Removes each occurrence, starting over from the front: "Top_Holder" becomes "Top". The 7
        // is the length of "_Holder".
        for (size_t at; (at = name.find("_Holder")) != std::string::npos;)
            name.erase(at, 7);
        EXPECT_EQ(name, kind);
    }
}

TEST_F(WardrobeDollTest, EveryModelHasAShapeOfItsOwnWhereItsKindIsWorn) {
    // Doll space: soles at -7.5, top of the head at 7.5; the right side at -x.
    struct Region {
        const char* prefix;
        float minY, maxY;    // the shape lies within
        // For shoes the lowest point must lie between -8.5 and -7.5: minY stops it from going
        // deeper, this value from ending too high.
        float reachesBelow;  // and comes down at least this low
        float maxX;          // and no further from the middle
    };
    const Region regions[] = {
        {"frizura", 0, 8.8f, 6.8f, 1.8f},    {"majica", 0, 6, 3.4f, 2.2f},
        {"haljina", -7.6f, 6, -0.2f, 3.2f},  {"pantalone", -7.8f, 2.9f, -0.6f, 1.8f},
        {"obuca", -8.5f, 0, -7.5f, 1.0f},    {"Naocare", 6, 7, 6.6f, 0.9f},
        {"Ogrlica", 3.5f, 5.6f, 5.3f, 0.9f}, {"Narukvica", 0.5f, 1.8f, 1.6f, 2.1f},
        {"Torbica", -1.5f, 5, 0.2f, 2.6f},
    };
    // Shape signatures already seen, kept apart by kind, so a top may match a dress but not
    // another top.
    std::map<std::string, std::set<std::vector<float>>> looks;
    for (Transform* c : doll().transform().children()) {
        const Region* region = nullptr;
        for (const Region& r : regions)
            if (c->name().starts_with(r.prefix))
                region = &r;
        if (!region)
            continue;
        SCOPED_TRACE(c->name());
        auto r = c->gameObject().GetComponent<Renderer>();
        ASSERT_TRUE(r && r->mesh);
        const engine::Mesh& mesh = *r->mesh;
        ASSERT_FALSE(mesh.subMeshes.empty());
        // A two-material model shows its trim and its coloured part each with its own
        // material; a one-material model is one part.
        EXPECT_EQ(mesh.subMeshes.size(), r->sharedMaterials.size());
        EXPECT_GE(mesh.boundsMin.y, region->minY);
        EXPECT_LE(mesh.boundsMax.y, region->maxY);
        EXPECT_LE(mesh.boundsMin.y, region->reachesBelow);
        // The wider of the two sides counts: an extent from -0.9 to 0.4 gives 0.9.
        EXPECT_LE(std::max(-mesh.boundsMin.x, mesh.boundsMax.x), region->maxX);
        // The limits are in doll space but the bounds are the mesh's own, so an offset on the
        // object would make the comparison meaningless.
        EXPECT_EQ(c->localPosition(), Vector3{});
        // Twins leave the loop here, before the uniqueness check, because they repeat the shape of
        // their right piece.
        if (c->name().find("_L_") != std::string::npos) {
            EXPECT_EQ(c->localScale(), (Vector3{-1, 1, 1})) << "a left twin mirrors its right one";
            continue;
        }
        // No two models of a kind share a shape.
        std::vector<float> look{static_cast<float>(mesh.vertices.size()),
                                mesh.boundsMin.x,
                                mesh.boundsMin.y,
                                mesh.boundsMin.z,
                                mesh.boundsMax.x,
                                mesh.boundsMax.y,
                                mesh.boundsMax.z};
        // insert reports false in second when an equal signature is already stored.
        EXPECT_TRUE(looks[region->prefix].insert(look).second) << "shaped like another";
    }
    EXPECT_EQ(looks["frizura"].size(), 15u);
    // Fifteen right shoes; the left ones never reached the set.
    EXPECT_EQ(looks["obuca"].size(), 15u);
}
