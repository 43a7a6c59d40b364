// The buy dialog outlives the entries it was opened on: emptying a list, strip or panel stows it
// first, and the wardrobe plays on.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameRun.h"

namespace {

// Glasses 10, locked on the second atlas page, and a free tile above it to drag the strip by.
const char* const kLockedGlasses =
    "Naocare03_fin_sk|No10|!colRGBA(0.950, 1.000, 0.390, 0.710)!$dectexaccessoriesDecal$"
    "^deccolRGBA(0.000, 0.000, 0.000, 1.000)^";
const char* const kFreeGlasses =
    "Naocare06_fin_sk|No05|!colRGBA(0.000, 0.051, 0.306, 0.784)!$dectexaccessoriesVontemarisk$"
    "^deccolRGBA(0.149, 0.000, 0.000, 1.000)^";

class BuyDialogKeptTest : public testing_support::GameRun {
  protected:
    engine::Transform& Dialog() { return s().wallet.zzBuyItem->transform(); }
    bool Stowed() {
        return Dialog().parentPtr() == s().stages.bottomMenu.get() &&
               Dialog().localPosition() == engine::Vector3(0, -30, 0);
    }
    // Scrolls the open glasses strip up until the locked tiles are in reach, and opens the
    // buy dialog on one.
    void OpenDialogOnGlasses() {
        driver->drag(kFreeGlasses, 0, 500, 10);
        driver->frames(60);
        Tap(kLockedGlasses, 10);
        ASSERT_EQ(Dialog().parentPtr()->name(), kLockedGlasses);
    }
};

TEST_F(BuyDialogKeptTest, EmptyingWhatTheDialogSitsOnStowsItAndTheWardrobePlaysOn) {
    struct Case {
        const char* what;
        const char* then;  // the tap that empties the strip the dialog sits on
    };
    const Case cases[] = {
        {"another accessory kind rebuilds the strip", "AccessoriesTasne"},
        {"the same kind again rebuilds and closes it", "AccessoriesNaocare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        Tap("Button_Accessories", 20);
        Tap("AccessoriesNaocare", 20);
        OpenDialogOnGlasses();
        Tap(c.then);
        EXPECT_TRUE(Stowed());
        EXPECT_FALSE(Errors());

        // Every button, none tile and variant still answers, and the dialog still buys.
        Tap("Button_Top");
        Tap("Button_Accessories", 20);
        Tap("AccessoriesNaocare", 20);
        Tap(kFreeGlasses);
        EXPECT_EQ(s().outfit.curNaocare->name(), "Naocare06_fin_sk");
        Tap("_nonaocare");
        EXPECT_FALSE(s().outfit.curNaocare);
        OpenDialogOnGlasses();
        Tap("zzBuyItem", 30);
        EXPECT_TRUE(Stowed());
        ASSERT_TRUE(s().outfit.curNaocare);
        EXPECT_EQ(s().outfit.curNaocare->name(), "Naocare03_fin_sk");
        EXPECT_EQ(s().wallet.money, 470);
        EXPECT_FALSE(Errors());
    }
}

}  // namespace
