/*
 * Loads resources by name from the assets folder and checks that each comes back as the type asked
 * for. The names come from three places: the scene tables and catalogue lists, the .mat files
 * found on disk, and lists written out in the tests. The fixture points its engine at the folder
 * before a test body runs, and its two helpers turn a load into an assertion result that carries
 * the path. The tests share no state, so they can run in any order, and none of them draws a
 * frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/resources/Material.h"
#include "engine/resources/TextAsset.h"
#include "game/data/Catalog.h"
#include "game/scenes/WardrobeTables.h"
#include "tests/scenes/LoadedWardrobeFixture.h"

namespace {

namespace fs = std::filesystem;

// The resources folder as the game sees it.
class WardrobeAssetsTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture, and with it a new engine, for each test, so the root has to
    // be set here again before the first Load.
    void SetUp() override { engine.resources.setRoot(scene_test::kAssets); }

    ::testing::AssertionResult IsMaterial(const std::string& path) {
        // Returning an AssertionResult instead of a bool puts the path in the failure message, and
        // callers can still append their own context with <<.
        if (engine.resources.Load<engine::Material>(path))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << path << "\" is not a material";
    }
    ::testing::AssertionResult IsTexture(const std::string& path) {
        if (engine.resources.Load<engine::Texture>(path))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << path << "\" is not a texture";
    }

    engine::Engine engine;
};

// Pads to two digits, as the numbered resource names are written: 4 gives "04" and 12 stays "12".
// Callers here pass 1 to 8.
std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

TEST_F(WardrobeAssetsTest, EveryMaterialOfTheSceneTablesLoads) {
    // A row without materials passes, since the inner loop then has nothing to check.
    for (auto rows : {game::scenes::WardrobeInterfaceRows(), game::scenes::WardrobeDollRows()})
        for (const auto& row : rows)
            for (const std::string& path : row.materials)
                EXPECT_TRUE(IsMaterial(path)) << row.name;
    // Spacer entries are skipped, so their material set is never looked up.
    for (auto list : {game::HairList(), game::SkinList(), game::TopList(), game::DressList(),
                      game::PantsList(), game::ShoesList(), game::AccessoryKindList()})
        for (const game::CatalogEntry& e : list)
            if (!e.isSpacer()) {
                EXPECT_TRUE(IsMaterial(std::string(e.materialSet))) << e.name();
            }
}

TEST_F(WardrobeAssetsTest, EveryPictureAMaterialNamesLoads) {
    // Counts the files checked: with no .mat file in the folder the loop would check nothing, and
    // the test would pass without the expectation at the end.
    int materials = 0;
    for (const auto& f : fs::recursive_directory_iterator(scene_test::kAssets)) {
        if (f.path().extension() != ".mat")
            continue;
        ++materials;
        std::ifstream in(f.path());
        std::stringstream text;
        text << in.rdbuf();
        // The false turns parse exceptions off. Malformed text then gives a discarded value, which
        // is not an object, so the assertion below stops the test and names the file.
        auto j = nlohmann::json::parse(text.str(), nullptr, false);
        ASSERT_TRUE(j.is_object()) << f.path();
        // On a material without "textures", [] inserts a null, whose items() is empty, so the file
        // passes. Values that are not strings are skipped too.
        for (auto& [prop, value] : j["textures"].items())
            if (value.is_string()) {
                EXPECT_TRUE(IsTexture(value.get<std::string>())) << f.path() << " " << prop;
            }
    }
    EXPECT_GT(materials, 0);
}

TEST_F(WardrobeAssetsTest, ResourcesTheGameLoadsByNameHaveTheirType) {
    std::vector<std::string> materials = {"tekstureInterfejsPozadine",
                                          "MaterialSetAccessoriesItems",
                                          "MaterialSetAccessoriesItems 1"};
    // Adds eight names, HeadSkin01 and BodySkin01 up to HeadSkin04 and BodySkin04.
    for (int i = 1; i <= 4; ++i)
        for (const char* skin : {"HeadSkin", "BodySkin"})
            materials.push_back(skin + Two(i));
    for (const std::string& m : materials)
        EXPECT_TRUE(IsMaterial(m));
    for (int i = 1; i <= 4; ++i) {
        auto head = engine.resources.Load<engine::Material>("HeadSkin" + Two(i));
        auto body = engine.resources.Load<engine::Material>("BodySkin" + Two(i));
        // Must stay an ASSERT: the next line dereferences both pointers.
        ASSERT_TRUE(head && body);
        EXPECT_TRUE(head->HasProperty("_DecalTex") && body->HasProperty("_DecalTex"));
    }

    std::vector<std::string> textures = {"Bg01",
                                         "Bg1-1",
                                         "Bg2-1",
                                         "Bg3-1",
                                         "Bg06",
                                         "BgBeach04",
                                         "Bg03_",
                                         "majica10Decal",
                                         "haljina09Decal",
                                         "obuca01Decal",
                                         "accessoriesVontemarisk",
                                         "accessoriesDecal",
                                         "accessoriesDecal0",
                                         "accessoriesDF",
                                         "thumbTexture00-1",
                                         "GenTextures/TeksturaA05",
                                         "GenTextures/TeksturaA05-1",
                                         "GenTextures/TeksturaA44",
                                         "GenTextures/TeksturaA53",
                                         "GenTextures/TeksturaA99",
                                         "Tekstura01majica01",
                                         "Tekstura55haljina07",
                                         "Tekstura12pantalone01",
                                         "thumbTekstura55",
                                         "majica14Decal",
                                         "pantalone01-JeansDecal01-new"};
    // Each page adds two names, such as "tekstureInterfejsNaocareSelekcija" and the same with " 1"
    // at the end.
    for (const char* page : {"Naocare", "Narukvice", "Ogrlice", "Tasne"}) {
        textures.push_back(std::string("tekstureInterfejs") + page + "Selekcija");
        textures.push_back(std::string("tekstureInterfejs") + page + "Selekcija 1");
    }
    // Eye and tights entries load the picture named like themselves; bare legs have none.
    for (auto list : {game::HairList(), game::ShoesList()})
        for (const game::CatalogEntry& e : list)
            if ((e.category == "_oko" || e.category == "Carapa") && e.name() != "Carapa01")
                textures.push_back(e.name());
    for (int i = 1; i <= 8; ++i)
        textures.push_back("sminka" + Two(i));
    // EXPECT keeps the loop going, so one run reports every name that fails.
    for (const std::string& t : textures)
        EXPECT_TRUE(IsTexture(t));

    // The game reads a texture's name back: it is the resource's base name.
    EXPECT_EQ(engine.resources.Load<engine::Texture>("GenTextures/TeksturaA05-1")->name,
              "TeksturaA05-1");
    EXPECT_TRUE(engine.resources.Load<engine::TextAsset>("privacy_policy"));
}

TEST_F(WardrobeAssetsTest, ScenePicturesNamedByTheirEntriesLoad) {
    // Make-up tiles and background entries are named like the picture a tap loads.
    std::vector<std::string> entries;
    // Takes every row under makeupHolder, but under bgScrollerHolder only those whose name starts
    // with "Bg".
    for (const auto& row : game::scenes::WardrobeInterfaceRows())
        if (row.parent == "makeupHolder" ||
            (row.parent == "bgScrollerHolder" && row.name.starts_with("Bg")))
            entries.push_back(row.name);
    // Fifteen in all. This also keeps the loop below from passing on an empty list, and it has to
    // change when the table gains or loses such a row.
    EXPECT_EQ(entries.size(), 8u + 7u);
    for (const std::string& e : entries)
        EXPECT_TRUE(IsTexture(e));
}
