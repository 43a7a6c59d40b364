// The category buttons on the real wardrobe scene, tapped as a player taps them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/lib/GameFactory.h"
#include "engine/components/Renderer.h"
#include "engine/platform/standin/MemoryStore.h"
#include "engine/runner/Driver.h"
#include "game/catalog/ItemProperties.h"
#include "game/scenes/WardrobeScene.h"
#include "game/wardrobe/Scrolling.h"

namespace {

class WardrobeListsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Services services;
        services.store = store;
        dressup::AppOptions options;
        options.scene = game::kWardrobeBuildIndex;
        driver = std::make_unique<engine::Driver>(dressup::GameFactory(options, {}), services);
        Arrive();
    }
    // Plays on until the wardrobe has started.
    void Arrive() {
        for (int i = 0; i < 60 && !Controller(); ++i)
            driver->frames(1);
        ASSERT_TRUE(Controller());
        driver->frames(30);
    }
    game::Scrolling* Controller() {
        engine::Ref<engine::GameObject> cam = driver->engine().Find("Main Camera");
        return cam ? cam->GetComponent<game::Scrolling>().get() : nullptr;
    }
    game::Scrolling& s() { return *Controller(); }
    engine::Transform& List() { return s().hairScrollerHolder->transform(); }
    game::ItemProperties& Props(const std::string& entry) {
        return *List().Find(entry)->gameObject().GetComponent<game::ItemProperties>();
    }
    int Badges() {
        int n = 0;
        for (engine::Transform* e : List().children())
            n += e->childCount() > 0 && e->GetChild(0).name() == "LockedItem(Clone)";
        return n;
    }
    bool Errors() {
        for (const auto& l : driver->engine().log.lines())
            if (l.rfind("Error", 0) == 0) {
                ADD_FAILURE() << l;
                return true;
            }
        return false;
    }

    std::shared_ptr<engine::KeyValueStore> store = std::make_shared<engine::MemoryStore>();
    std::unique_ptr<engine::Driver> driver;
};

}  // namespace

TEST_F(WardrobeListsTest, EachButtonOpensItsListWithBadgesAndMarkerAndClosesIt) {
    struct Case {
        const char* button;
        int entries;
        int locked;
        const char* marked;  // the entry the list's marker sits on; null for none
    };
    const Case cases[] = {
        {"Button_HairAndMakeup", 20, 10, "frizura07_fin_sk"},
        {"Button_Skin", 4, 0, "Skin01"},
        {"Button_Top", 22, 14, "majica12_fin_sk"},
        {"Button_Dress", 22, 14, nullptr},
        {"Button_Pants", 22, 14, "pantalone10_fin_sk"},
        {"Button_Shoes", 26, 16, "obuca13_R_fin_sk"},
        {"Button_Accessories", 4, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        driver->tap(c.button);
        driver->frames(15);
        EXPECT_TRUE(s().inventoryBound->gameObject().activeSelf());
        EXPECT_EQ(List().childCount(), c.entries);
        EXPECT_EQ(Badges(), c.locked);
        if (c.marked) {
            int markers = 0;
            for (auto* m :
                 {&s().selectorHair, &s().selectorTop, &s().selectorPants, &s().selectorShoes})
                markers += (*m)->parent() && (*m)->parent()->name() == c.marked &&
                           (*m)->gameObject().activeInHierarchy();
            EXPECT_EQ(markers, 1);
        }
        driver->tap(c.button);
        driver->frames(15);
        EXPECT_FALSE(s().inventoryBound->gameObject().activeSelf());
        EXPECT_EQ(List().childCount(), 0);
        EXPECT_EQ(s().previousClicked, "");
    }
    EXPECT_FALSE(Errors());
}

TEST_F(WardrobeListsTest, ASkinEntryChangesTheSkin) {
    driver->tap("Button_Skin");
    driver->frames(15);
    driver->tap("Skin03");
    auto body = s().doll->transform().Find("Telo")->gameObject().GetComponent<engine::Renderer>();
    EXPECT_EQ(body->sharedMaterials[0]->name, "BodySkin03");
    EXPECT_EQ(body->sharedMaterials[1]->name, "HeadSkin03");
    EXPECT_EQ(s().selectorHair->parent()->name(), "Skin03");
    // Reopening the list finds the worn skin again.
    driver->tap("Button_Top");
    driver->frames(15);
    driver->tap("Button_Skin");
    driver->frames(15);
    EXPECT_EQ(s().selectorHair->parent()->name(), "Skin03");
    EXPECT_FALSE(Errors());
}

TEST_F(WardrobeListsTest, StoredPurchasesUnlockTheirEntriesAfterARestart) {
    driver->store("majice", std::string("03#"));
    driver->store("TeksturaA45", 1);
    driver->restart();
    Arrive();
    driver->tap("Button_Top");
    driver->frames(2);
    EXPECT_EQ(Props("majica05_fin_sk").condition, "unlocked");
    EXPECT_EQ(Props("majica06_fin_sk").condition, "locked99");
    EXPECT_EQ(Badges(), 13);
    // A bought texture's thumbnail is free on any garment's panel.
    s().colorPickerBound->gameObject().SetActive(true);
    s().pomPos = -6.8f;
    s().LoadUniversalTextures("majica13_fin_sk", s().textureThumb, s().colorHolderTop, "45", 11,
                              engine::Color::white(), "", engine::Color::white());
    EXPECT_EQ(s().newItem->GetComponent<game::ItemProperties>()->condition, "unlocked");
    s().LoadUniversalTextures("majica13_fin_sk", s().textureThumb, s().colorHolderTop, "46", 11,
                              engine::Color::white(), "", engine::Color::white());
    EXPECT_EQ(s().newItem->GetComponent<game::ItemProperties>()->condition, "locked");
    EXPECT_FALSE(Errors());
}
