// The privacy panel as a player meets it through the runner: its button, its link, its address
// and its close control.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lib/GameFactory.h"
#include "engine/components/ui/CanvasGroup.h"
#include "engine/platform/standin/MemoryStore.h"
#include "engine/runner/Driver.h"
#include "game/scenes/WardrobeScene.h"
#include "tests/support/Phone.h"

namespace {

class ScreenPrivacyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Services services;
        services.store = std::make_shared<engine::MemoryStore>();
        dressup::AppOptions options;
        options.scene = game::kWardrobeBuildIndex;
        options.screenWidth = testing_support::kPhone.width;
        options.screenHeight = testing_support::kPhone.height;
        driver = std::make_unique<engine::Driver>(dressup::GameFactory(options, {}), services);
        driver->frames(10);  // the policy text is loaded
    }
    // Pixels the object shows on the screen as it stands.
    std::uint64_t Shown(const std::string& name) {
        const engine::Visibility seen = driver->visibility();
        const engine::ObjectPixels* o = seen.Find(name);
        return o ? o->visible : 0;
    }
    float PanelAlpha() {
        return driver->engine()
            .Find("/Canvas/PrivacyPanel")
            ->GetComponent<engine::ui::CanvasGroup>()
            ->alpha;
    }
    const std::vector<std::string>& Links() { return driver->engine().services.shell->urls(); }

    std::unique_ptr<engine::Driver> driver;
};

}  // namespace

TEST_F(ScreenPrivacyTest, TheButtonOpensThePanelWhoseControlsWorkAndClose) {
    EXPECT_GT(Shown("PrivacyButton"), 300u);
    EXPECT_EQ(Shown("PrivacySheet"), 0u);

    driver->tap("PrivacyButton");
    EXPECT_EQ(PanelAlpha(), 1);
    EXPECT_GT(Shown("PrivacySheet"), 100000u);
    EXPECT_GT(Shown("PrivacyClose"), 50u);
    // While it is open the wardrobe behind it takes no taps.
    EXPECT_THROW(driver->tap("Button_Top"), engine::DriverError);

    driver->tap("PrivacyLinkButton");
    driver->tap("PrivacyEmailButton");
    EXPECT_EQ(Links(), (std::vector<std::string>{"https://example.com/privacy",
                                                 "mailto:privacy@example.com"}));

    driver->tap("PrivacyClose");
    EXPECT_EQ(PanelAlpha(), 0);
    EXPECT_EQ(Shown("PrivacySheet"), 0u);
    EXPECT_THROW(driver->tap("PrivacyLinkButton"), engine::DriverError);
    driver->tap("Button_Top");  // the wardrobe answers again
}
