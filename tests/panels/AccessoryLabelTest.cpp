// The variant number a worn accessory carries, played through the real wardrobe: one label
// holder an object however often it is worn, and the strip's marker found from it.
#include <gtest/gtest.h>

#include <string>

#include "engine/components/Renderer.h"
#include "engine/components/ui/Text.h"
#include "tests/support/GameRun.h"

namespace {

class AccessoryLabelTest : public testing_support::GameRun {
  protected:
    void SetUp() override {
        Begin();
        Tap("Button_Accessories", 20);
    }
    engine::Transform& Strip() { return s().lists.accScrollerHolder->transform(); }
    std::string Glasses(int variant) { return Strip().GetChild(variant).name(); }
    engine::GameObject& Worn(const std::string& name) {
        return s().outfit.doll->transform().Find(name)->gameObject();
    }
    // Opens the glasses strip, closing it first when it is open.
    void ReopenGlasses() {
        if (s().lists.accScrollerHolder->activeSelf())
            Tap("AccessoriesNaocare", 20);
        Tap("AccessoriesNaocare", 20);
    }
};

TEST_F(AccessoryLabelTest, WearingAgainAndAgainKeepsOneLabelWithTheLastNumber) {
    ReopenGlasses();
    // Glasses 01 and 02 are the same doll object.
    for (int variant : {1, 2, 1, 2, 1, 2}) {
        Tap(Glasses(variant));
        engine::GameObject& worn = Worn("Naocare05_fin_sk");
        ASSERT_EQ(worn.GetComponents<engine::ui::Text>().size(), 1u);
        EXPECT_EQ(worn.GetComponent<engine::ui::Text>()->text, "0" + std::to_string(variant));
    }
    ReopenGlasses();
    EXPECT_EQ(s().panels.selectorNaocare->parentPtr(), &Strip().GetChild(2));
    EXPECT_FALSE(Errors());
}

TEST_F(AccessoryLabelTest, AColouredLookWithoutLabelKeepsItsNumberAndColourParts) {
    // Worn with the colour of glasses 03 but never labelled.
    engine::GameObject& worn = Worn("Naocare05_fin_sk");
    worn.SetActive(true);
    worn.GetComponent<engine::Renderer>()->material()->setColor({0.255f, 0.188f, 0, 0.784f});
    s().outfit.curNaocare = engine::RefTo(worn);
    ReopenGlasses();
    const std::string rebuilt = "Naocare05_fin_sk|No|!colRGBA(0.255, 0.188, 0.000, 0.784)!";
    bool logged = false;
    for (const auto& line : driver->engine().log.lines())
        logged = logged || line.rfind(rebuilt, 0) == 0;
    EXPECT_TRUE(logged);
    // No tile has an empty number: the marker is left without a parent.
    EXPECT_FALSE(s().panels.selectorNaocare->parentPtr());
    EXPECT_FALSE(Errors());
}

}  // namespace
