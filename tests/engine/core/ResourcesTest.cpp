/*
 * Checks how assets are loaded by path, shared through a cache and released. The fixture registers
 * two factories under path names, and the tests load through them directly, through a coroutine,
 * or ahead of time by path prefix from a temporary folder. What stays cached after an unload
 * depends on who still holds a shared pointer, so the tests keep or drop their pointers on
 * purpose.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/ImageCodec.h"
#include "engine/resources/Material.h"
#include "engine/resources/TextAsset.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ResourcesTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine.resources.Register("Skins/HeadSkin01",
                                  [] { return std::make_shared<Material>("HeadSkin01"); });
        engine.resources.Register("privacy", [] {
            auto t = std::make_shared<TextAsset>();
            t->text = "<resources/>";
            return t;
        });
    }
};

// Waits for a resource the way game routines do.
class Loader : public BehaviourBase<Loader> {
  public:
    std::shared_ptr<Asset> got;
    // Stays -1 until the load has finished, so a test can tell "not yet" from a real frame number.
    long long frame = -1;
    Routine Load(std::string path) {
        // The request is kept in the coroutine across the wait, because its asset is read only
        // after resuming.
        auto r = engine::Engine::current().resources.LoadAsync(path);
        co_await r;
        got = r->asset;
        frame = Time::frameCount();
    }
};

}  // namespace

TEST_F(ResourcesTest, LoadsAreTypedAndShared) {
    auto a = Resources::Load<Material>("Skins/HeadSkin01");
    ASSERT_TRUE(a);
    // Loaded twice is the same object, so edits to a shared material are seen by all.
    EXPECT_EQ(a, Resources::Load<Material>("Skins/HeadSkin01"));
    // A wrong type gives null just as an unknown name does, and so does a path that climbs with
    // "..".
    EXPECT_EQ(Resources::Load<Texture>("Skins/HeadSkin01"), nullptr);
    EXPECT_EQ(Resources::Load<Material>("missing"), nullptr);
    EXPECT_EQ(Resources::Load<Material>("../etc/passwd"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("privacy")->text, "<resources/>");
}

TEST_F(ResourcesTest, UnusedAssetsAreDroppedOnlyWhenNobodyHoldsThem) {
    auto held = Resources::Load<Material>("Skins/HeadSkin01");
    // The result is discarded at once, leaving only the cache with a hold on it; the unload then
    // drops it and keeps the material.
    Resources::Load<TextAsset>("privacy");
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(engine.resources.cachedCount(), 1u);
    EXPECT_EQ(held, Resources::Load<Material>("Skins/HeadSkin01"));
}

TEST_F(ResourcesTest, AsyncLoadFinishesInTheNextFrame) {
    Loader& l = Make("loader").AddComponent<Loader>();
    long long now = engine.frameCount();
    l.StartCoroutine(l.Load("privacy"));
    // Starting the routine runs it up to its wait, and the load must not complete within that
    // call.
    EXPECT_EQ(l.frame, -1);
    Frames(1);
    EXPECT_EQ(l.frame, now + 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<TextAsset>(l.got));
}

// Pictures loaded ahead by a path prefix: a folder or the start of a name, each as Load gives
// it (a registered asset before the file; a file that is not a picture gives nothing), and
// kept through an unload while held.
TEST_F(ResourcesTest, PicturesLoadAheadByPathPrefix) {
    engine::test::TempDir root;
    std::filesystem::create_directories(root.path() / "Gen");
    // The sides differ and the marked pixel is off centre, so swapped axes or a flipped row would
    // show up. The shade tells the files apart.
    auto picture = [](int shade) {
        Texture t(2, 3);
        t.SetPixel(1, 2, {shade / 255.0f, 0, 0, 1});
        const std::vector<std::uint8_t> png = EncodePng(t);
        return std::string(png.begin(), png.end());
    };
    for (int i = 0; i < 20; ++i)
        engine::test::TempDir::Write(root.path() / "Gen" / ("A" + std::to_string(i) + ".png"),
                                     picture(i));
    engine::test::TempDir::Write(root.path() / "Gen" / "Broken.png", "not a picture");
    engine::test::TempDir::Write(root.path() / "thumbOne.png", picture(200));
    engine::test::TempDir::Write(root.path() / "thumbTwo.jpg", "not a picture either");
    engine::test::TempDir::Write(root.path() / "other.png", picture(100));
    engine.resources.setRoot(root.path().string());
    auto made = std::make_shared<Texture>(1, 1);
    // Takes the place of the file A3.png instead of adding to it, so the folder still gives 20
    // pictures.
    engine.resources.Register("Gen/A3", [made] { return made; });

    std::vector<std::shared_ptr<Texture>> gen = engine.resources.LoadTextures("Gen/");
    ASSERT_EQ(gen.size(), 20u);  // A0 .. A19 in path order, not Broken
    EXPECT_EQ(gen[0]->name, "A0");
    // Order is by text, not by number: A0, A1, A10 to A19, A2, A3. That puts A10 at index 2 and A3
    // at index 13.
    EXPECT_EQ(gen[2]->name, "A10");
    EXPECT_EQ(gen[13], made);  // A3
    // Looking each picture up by its name proves that both ways of loading share one object. It
    // also needs the registered picture, made without a name above, to be called A3.
    for (const auto& t : gen)
        EXPECT_EQ(t, Resources::Load<Texture>("Gen/" + t->name)) << t->name;
    EXPECT_EQ(Resources::Load<Texture>("Gen/A7")->GetPixel(1, 2).r, 7 / 255.0f);

    std::vector<std::shared_ptr<Texture>> thumbs = engine.resources.LoadTextures("thumb");
    // thumbTwo.jpg matches the prefix but does not decode, and other.png does not match.
    ASSERT_EQ(thumbs.size(), 1u);
    EXPECT_EQ(thumbs[0]->name, "thumbOne");
    EXPECT_TRUE(engine.resources.LoadTextures("../").empty());
    EXPECT_TRUE(engine.resources.LoadTextures("Missing/").empty());

    const size_t loaded = engine.resources.cachedCount();
    Resources::UnloadUnusedAssets();
    // The two vectors still hold the pictures, so the unload may drop nothing until they are
    // cleared.
    EXPECT_EQ(engine.resources.cachedCount(), loaded);
    gen.clear();
    thumbs.clear();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(engine.resources.cachedCount(), 1u);  // the registered one, still held here
}
