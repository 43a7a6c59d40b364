#include "engine/resources/Material.h"
#include "engine/resources/TextAsset.h"
#include "support/EngineFixture.h"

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
    long long frame = -1;
    Routine Load(std::string path) {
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
    EXPECT_EQ(Resources::Load<Texture>("Skins/HeadSkin01"), nullptr);
    EXPECT_EQ(Resources::Load<Material>("missing"), nullptr);
    EXPECT_EQ(Resources::Load<Material>("../etc/passwd"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("privacy")->text, "<resources/>");
}

TEST_F(ResourcesTest, UnusedAssetsAreDroppedOnlyWhenNobodyHoldsThem) {
    auto held = Resources::Load<Material>("Skins/HeadSkin01");
    Resources::Load<TextAsset>("privacy");
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(engine.resources.cachedCount(), 1u);
    EXPECT_EQ(held, Resources::Load<Material>("Skins/HeadSkin01"));
}

TEST_F(ResourcesTest, AsyncLoadFinishesInTheNextFrame) {
    Loader& l = Make("loader").AddComponent<Loader>();
    long long now = engine.frameCount();
    l.StartCoroutine(l.Load("privacy"));
    EXPECT_EQ(l.frame, -1);
    Frames(1);
    EXPECT_EQ(l.frame, now + 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<TextAsset>(l.got));
}
