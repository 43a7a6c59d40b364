// The category buttons on the real wardrobe scene, tapped as a player taps them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/components/Renderer.h"
#include "game/catalog/ItemProperties.h"
#include "tests/support/GameRun.h"

namespace {

class WardrobeListsTest : public testing_support::GameRun {
  protected:
    void SetUp() override { Begin(); }
    // All categories fill this one holder, so opening another list replaces the entries, and
    // references to entries of the earlier list must not be kept.
    engine::Transform& List() { return s().lists.hairScrollerHolder->transform(); }
    // The result of Find is used without a check, so the list that holds the entry has to be open
    // when this is called.
    game::ItemProperties& Props(const std::string& entry) {
        return *List().Find(entry)->gameObject().GetComponent<game::ItemProperties>();
    }
    // Looks only at an entry's first child, after making sure there is one; a badge placed behind
    // another child would not be counted.
    int Badges() {
        int n = 0;
        for (engine::Transform* e : List().children())
            n += e->childCount() > 0 && e->GetChild(0).name() == "LockedItem(Clone)";
        return n;
    }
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
        EXPECT_TRUE(s().panels.inventoryBound->gameObject().activeSelf());
        EXPECT_EQ(List().childCount(), c.entries);
        EXPECT_EQ(Badges(), c.locked);
        if (c.marked) {
            // Counts instead of searching, so that two markers on the same entry fail as well as
            // none. The skin list has no marker of its own in this array: it uses selectorHair,
            // which is why Skin01 can be found here. Rows with a null mark check nothing about
            // markers.
            int markers = 0;
            for (auto* m : {&s().panels.selectorHair, &s().panels.selectorTop,
                            &s().panels.selectorPants, &s().panels.selectorShoes})
                markers += (*m)->parent() && (*m)->parent()->name() == c.marked &&
                           (*m)->gameObject().activeInHierarchy();
            EXPECT_EQ(markers, 1);
        }
        driver->tap(c.button);
        driver->frames(15);
        EXPECT_FALSE(s().panels.inventoryBound->gameObject().activeSelf());
        EXPECT_EQ(List().childCount(), 0);
        EXPECT_EQ(s().gesture.previousClicked, "");
    }
    EXPECT_FALSE(Errors());
}

TEST_F(WardrobeListsTest, ASkinEntryChangesTheSkin) {
    driver->tap("Button_Skin");
    driver->frames(15);
    driver->tap("Skin03");
    auto body =
        s().outfit.doll->transform().Find("Telo")->gameObject().GetComponent<engine::Renderer>();
    // Slot 0 holds the body and slot 1 the head, and one tap has to change both.
    EXPECT_EQ(body->sharedMaterials[0]->name, "BodySkin03");
    EXPECT_EQ(body->sharedMaterials[1]->name, "HeadSkin03");
    EXPECT_EQ(s().panels.selectorHair->parent()->name(), "Skin03");
    // Reopening the list finds the worn skin again.
    driver->tap("Button_Top");
    driver->frames(15);
    driver->tap("Button_Skin");
    driver->frames(15);
    EXPECT_EQ(s().panels.selectorHair->parent()->name(), "Skin03");
    EXPECT_FALSE(Errors());
}

TEST_F(WardrobeListsTest, StoredPurchasesUnlockTheirEntriesAfterARestart) {
    // The purchase stored as 03 belongs to majica05, not majica03, and majica06 must stay locked.
    // The values are written before Restart so that the new start reads them.
    driver->store("majice", std::string("03#"));
    driver->store("TeksturaA45", 1);
    Restart();
    driver->tap("Button_Top");
    driver->frames(2);
    EXPECT_EQ(Props("majica05_fin_sk").condition, "unlocked");
    EXPECT_EQ(Props("majica06_fin_sk").condition, "locked99");
    // One purchase takes one badge off the 14 that the top list shows with nothing bought.
    EXPECT_EQ(Badges(), 13);
    // A bought texture's thumbnail is free on any garment's panel.
    s().panels.colorPickerBound->gameObject().SetActive(true);
    s().lists.pomPos = -6.8f;
    s().lists.LoadUniversalTextures("majica13_fin_sk", s().lists.textureThumb,
                                    s().panels.colorHolderTop, "45", 11, engine::Color::white(), "",
                                    engine::Color::white());
    // newItem is the entry the loader has just made, so it is read before the next call replaces
    // it. Texture 45 was stored without a garment name, yet it unlocks the entry for majica13; 46
    // has no stored key and stays locked.
    EXPECT_EQ(s().lists.newItem->GetComponent<game::ItemProperties>()->condition, "unlocked");
    s().lists.LoadUniversalTextures("majica13_fin_sk", s().lists.textureThumb,
                                    s().panels.colorHolderTop, "46", 11, engine::Color::white(), "",
                                    engine::Color::white());
    EXPECT_EQ(s().lists.newItem->GetComponent<game::ItemProperties>()->condition, "locked");
    EXPECT_FALSE(Errors());
}
