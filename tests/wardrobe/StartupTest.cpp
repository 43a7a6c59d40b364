/*
 * Checks what the wardrobe looks like right after launch, before the player does anything. Stores,
 * cameras and resources are prepared in the callback given to Start or Launch, so that the
 * start-up code reads them, and the tests then look at the wallet, the outfit, the shop and the
 * background list. Tests with several cases build a local engine for each one, because start-up
 * runs once per game.
 */
#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/components/TextMesh.h"
#include "engine/resources/Material.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/WardrobeRun.h"

using namespace engine;
using wardrobe_test::WardrobeRun;

namespace {

class StartupTest : public WardrobeRun {
  protected:
    // The label is compared apart from the amount, since the wallet keeps fractions and the label
    // shows whole coins.
    std::string CoinLabel() { return c().wallet.money_text->text; }
    KeyValueStore& store() { return *engine.services.store; }
};

}  // namespace

TEST_F(StartupTest, AFreshInstallStartsWithTheDefaults) {
    Start();
    auto s = c();
    EXPECT_FLOAT_EQ(s.wallet.money, 500);
    EXPECT_EQ(CoinLabel(), "500");
    EXPECT_FALSE(s.wallet.skloniRemoveads);
    EXPECT_EQ(s.stages.skinIsSelected, 2);
    EXPECT_EQ(s.stages.camMove, -1);
    EXPECT_EQ(s.outfit.curHair->name(), "frizura07_fin_sk");
    EXPECT_EQ(s.outfit.curTop->name(), "majica12_fin_sk");
    EXPECT_EQ(s.outfit.curPants->name(), "pantalone10_fin_sk");
    EXPECT_EQ(s.outfit.curShoes->name(), "obuca13_R_fin_sk");
    // Top and trousers are worn at the start, so no dress may be set beside them.
    EXPECT_FALSE(s.outfit.curDress);
    EXPECT_EQ(s.outfit.tempOko->name, "_oko01");
    EXPECT_EQ(s.outfit.curColor, Color(1, 0.83f, 0.34f, 1));
    EXPECT_EQ(s.outfit.colorsC[10], Color(0.39f, 0.35f, 0.16f, 1));
    EXPECT_EQ(s.outfit.colorsC[9], Color(0.6f, 0.14f, 0, 1));
    EXPECT_EQ(s.outfit.colorsC[12], Color(155 / 255.0f, 61 / 255.0f, 0, 1));
    EXPECT_EQ(s.outfit.curColorTop, Color(0, 0, 0, 0));
    EXPECT_EQ(engine.targetFrameRate, 30);
    EXPECT_FALSE(game::Input::multiTouchEnabled());
    // The like offer is still tappable.
    EXPECT_TRUE(s.wallet.buyCoinsScreen->transform()
                    .Find("BuyPaket_FacebookLike")
                    ->gameObject()
                    .GetComponent<BoxCollider>()
                    ->enabled);
    // Every skin starts with the default make-up and bare legs.
    EXPECT_EQ(Resources::Load<Material>("HeadSkin03")->GetTexture("_DecalTex"),
              s.outfit.tempSminka);
    // Bare legs mean no decal texture at all, so a null pointer is the expected value here.
    EXPECT_EQ(Resources::Load<Material>("BodySkin02")->GetTexture("_DecalTex"), nullptr);
    // Only lines that begin with "Error" count; the word further along in a line does no harm.
    for (const auto& l : engine.log.lines())
        EXPECT_EQ(l.rfind("Error", 0), std::string::npos) << l;
}

TEST_F(StartupTest, StoredValuesAreReadWithTheirTypes) {
    struct Case {
        const char* what;
        // Writes one stored value before the start-up reads it. Keys it leaves alone fall back to
        // their defaults, 500 coins and adverts kept.
        std::function<void(KeyValueStore&)> seed;
        float money;
        std::string label;
        bool removeAds;
    };
    // A value of another type is ignored, not converted: the int 7 leaves 500 coins and the string
    // "1" does not remove the adverts. Of the ints, 1 removes them and 2 does not. Labels round to
    // the nearest whole coin and halves go to the even one, so 499.5 and 500.5 both read 500.
    const Case cases[] = {
        {"ties to even down", [](KeyValueStore& k) { k.SetFloat("money", 499.5f); }, 499.5f, "500",
         false},
        {"ties to even up", [](KeyValueStore& k) { k.SetFloat("money", 500.5f); }, 500.5f, "500",
         false},
        {"money not a float", [](KeyValueStore& k) { k.SetString("money", "lots"); }, 500, "500",
         false},
        {"money as an int", [](KeyValueStore& k) { k.SetInt("money", 7); }, 500, "500", false},
        {"remove-ads bought", [](KeyValueStore& k) { k.SetInt("skloniRemoveads", 1); }, 500, "500",
         true},
        {"remove-ads 2", [](KeyValueStore& k) { k.SetInt("skloniRemoveads", 2); }, 500, "500",
         false},
        {"remove-ads a string", [](KeyValueStore& k) { k.SetString("skloniRemoveads", "1"); }, 500,
         "500", false},
        {"some coins", [](KeyValueStore& k) { k.SetFloat("money", 42.4f); }, 42.4f, "42", false},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.what);
        // One engine a case: a fresh game each time.
        Engine e;
        Launch(e, [&](Engine& en) { cs.seed(*en.services.store); });
        // The controller is looked up on the main camera because this game runs in the local
        // engine, not in the fixture's own.
        auto& s = *Find("Main Camera")->GetComponent<game::Scrolling>();
        EXPECT_FLOAT_EQ(s.wallet.money, cs.money);
        EXPECT_EQ(s.wallet.money_text->text, cs.label);
        EXPECT_EQ(s.wallet.skloniRemoveads, cs.removeAds);
    }
}

TEST_F(StartupTest, ALikeSwitchesTheLikeOfferOff) {
    // The text has no meaning of its own, which shows that the offer goes off without any special
    // value under the key.
    Start([](Engine& e) { e.services.store->SetString("Liked", "anything"); });
    GameObject& shop = *c().wallet.buyCoinsScreen;
    EXPECT_FALSE(shop.transform()
                     .Find("BuyPaket_FacebookLike")
                     ->gameObject()
                     .GetComponent<BoxCollider>()
                     ->enabled);
    // The shop must share this very material, so the pointers are compared and not the colours.
    auto liked = Active("TeksturaPosleLike").GetComponent<Renderer>()->sharedMaterial();
    EXPECT_EQ(shop.GetComponent<Renderer>()->sharedMaterial(), liked);
}

TEST_F(StartupTest, MissingDeviceCamerasDimOnlyTheirOwnEntries) {
    struct Case {
        int cameras;
        bool cameraOn, reverseOn;
    };
    // The first entry needs one camera and the second needs two, so a device with a single camera
    // loses only the reverse entry.
    for (const Case cs : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
        SCOPED_TRACE(cs.cameras);
        Engine e;
        Launch(e, [&](Engine& en) {
            static_cast<PatternCameras&>(*en.services.cameras).setCount(cs.cameras);
        });
        auto& s = *Find("Main Camera")->GetComponent<game::Scrolling>();
        Transform& list = s.lists.bgScrollerHolder->transform();
        auto entry = [&](int i) -> GameObject& { return list.GetChild(i).gameObject(); };
        const Color base = Resources::Load<Material>("tekstureInterfejsPozadine")->color();
        // A dimmed entry has its collider off and half the base colour. It needs a material of its
        // own for that, because halving the shared one would darken the other entries too.
        for (auto [i, on] : {std::pair{0, cs.cameraOn}, std::pair{1, cs.reverseOn}}) {
            EXPECT_EQ(entry(i).GetComponent<BoxCollider>()->enabled, on) << i;
            EXPECT_EQ(entry(i).GetComponent<Renderer>()->sharedMaterial()->color(),
                      on ? base : base * 0.5f)
                << i;
        }
        // The shared material and the picture entries stay as they were.
        EXPECT_EQ(Resources::Load<Material>("tekstureInterfejsPozadine")->color(), base);
        // Entry 2 is the first picture after the two camera entries and must keep the full colour
        // even with no camera.
        EXPECT_EQ(entry(2).GetComponent<Renderer>()->sharedMaterial()->color(), base);
    }
}

TEST_F(StartupTest, TheBackgroundListIsRebuiltAndItsMarkerSurvives) {
    Start();
    // The old entries are still children until this frame ends, so the count of 10 holds only
    // after it.
    Frames(1);
    Transform& list = c().lists.bgScrollerHolder->transform();
    // The order is part of the check, because other tests reach these entries by index: 0 and 1 as
    // the cameras, 6 as Bg06.
    const char* names[] = {"_Camera", "_CameraReverse", "Bg01",      "Bg1-1", "Bg2-1",
                           "Bg3-1",   "Bg06",           "BgBeach04", "Bg03_", "zzzzzz"};
    ASSERT_EQ(list.childCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(list.GetChild(i).name(), names[i]);
        // Entries go down in steps of 1.5 from 1.2, so entry 4 lies at -4.8 and the last at -12.3.
        EXPECT_NEAR(list.GetChild(i).localPosition().y, 1.2f - 1.5f * i, 1e-4f);
        EXPECT_EQ(list.GetChild(i).localScale(), Vector3(-1, 1, -1));
    }
    EXPECT_EQ(list.GetChild(9).gameObject().GetComponent<Renderer>()->sharedMaterial(), nullptr);
    // The old entries were destroyed at the end of the first frame; the marker was moved off
    // them in time.
    ASSERT_TRUE(c().panels.selectorBg);
    // Child 2 is Bg01, the first picture, so the marker starts there and not on a camera entry.
    EXPECT_EQ(c().panels.selectorBg->parentPtr(), &list.GetChild(2));
    EXPECT_EQ(c().panels.selectorBg->localScale(), Vector3(1.5f, 1.5f, 1.5f));
}

TEST_F(StartupTest, AMissingSkinMaterialEndsTheRestOfTheStartUp) {
    // The loader hands back an empty pointer, which makes the material count as missing. The 42
    // coins are stored only to differ from 500, so that the amount tells whether the start-up got
    // as far as reading them.
    Start([](Engine& e) {
        e.resources.Register("HeadSkin03", [] { return std::shared_ptr<Asset>(); });
        e.services.store->SetFloat("money", 42);
    });
    EXPECT_TRUE(Logged("Scrolling.Start: material \"HeadSkin03\" is missing"));
    // The stored coins are read near the end, so they were never reached.
    EXPECT_FLOAT_EQ(c().wallet.money, 500);
    // The game goes on running frames.
    Frames(2);
}

// Every thumbnail preview of the resources folder is decoded when the scene is built and
// stays loaded, so that no panel waits for the disk when it first opens.
TEST_F(StartupTest, ThumbnailPreviewsAreDecodedWithTheScene) {
    namespace fs = std::filesystem;
    // The expected number is counted from disk, so adding a thumbnail needs no change here. A true
    // comparison adds one.
    size_t files = 0;
    for (const auto& f : fs::directory_iterator(testing_support::kAssets + "/GenTextures"))
        files += f.path().extension() == ".png";
    // In the top folder only pictures whose names begin with "thumb" count, as other images may
    // lie there too.
    for (const auto& f : fs::directory_iterator(testing_support::kAssets))
        files += f.path().extension() == ".png" && f.path().stem().string().rfind("thumb", 0) == 0;
    // Guards against a wrong or empty folder, where zero files would match zero previews.
    ASSERT_GT(files, 50u);
    Start();
    const std::vector<TexturePtr>& previews = c().lists.previewPictures;
    EXPECT_EQ(previews.size(), files);
    // Drops the assets that nothing holds. The previews must outlast this because the list keeps
    // its own references to them.
    Resources::UnloadUnusedAssets();
    for (const char* path :
         {"GenTextures/TeksturaA05-1", "GenTextures/TeksturaA99", "thumbTekstura01"}) {
        auto t = Resources::Load<Texture>(path);
        ASSERT_TRUE(t) << path;
        // Pointers are compared: a texture decoded afresh by the Load above would be another
        // object and would not be found in the list.
        EXPECT_NE(std::find(previews.begin(), previews.end(), t), previews.end()) << path;
    }
}
