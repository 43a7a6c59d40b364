// Quitting from the wardrobe's quit dialog, as the runner sees it.
#include <gtest/gtest.h>

#include "tests/support/GameRun.h"

namespace {

class QuitTest : public testing_support::GameRun {
  protected:
    void SetUp() override { Begin(); }
};

TEST_F(QuitTest, TheQuitButtonEndsThePlayAndTheSnapshotSaysSo) {
    // Back at the dressing stage opens the quit dialog.
    driver->keyBack();
    driver->frames(5);
    ASSERT_TRUE(s().stages.quitScreen->activeSelf());
    EXPECT_EQ(driver->dump()["quitRequested"], false);
    driver->tap("Button_Quit");
    EXPECT_EQ(driver->dump()["quitRequested"], true);
    const long long frame = driver->engine().frameCount();
    driver->frames(10);
    driver->tap("Button_Noquit");
    EXPECT_EQ(driver->engine().frameCount(), frame);
    EXPECT_FALSE(Errors());
}

}  // namespace
