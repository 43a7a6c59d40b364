#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lib/AppServices.h"
#include "app/lib/GameFactory.h"
#include "engine/platform/standin/MemoryStore.h"
#include "engine/runner/Driver.h"
#include "game/scenes/WardrobeScene.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/ControllerParts.h"
#include "tests/support/LogLines.h"
#include "tests/support/Phone.h"

namespace testing_support {

// The whole game as the headless runner plays it: the driver over the game's own factory and
// devices, with a store and data and cache folders of its own. Tests set `options` before
// Begin.
class GameRun : public ::testing::Test {
  protected:
    // Starts the game on options.scene (the wardrobe unless set) and plays on until the
    // wardrobe has started.
    void Begin() {
        engine::Services kept;
        kept.store = store;
        kept.persistentDataPath = data / "data";
        kept.temporaryCachePath = cache / "cache";
        auto devices = [o = options] { return dressup::AppDevices(o, {}, {}); };
        driver = std::make_unique<engine::Driver>(dressup::GameFactory(options, {}), kept, devices);
        Arrive();
    }
    void Restart() {
        driver->restart();
        Arrive();
    }
    void Arrive() {
        for (int i = 0; i < 300 && !Controller(); ++i)
            driver->frames(1);
        ASSERT_TRUE(Controller());
        driver->frames(30);
    }
    // Taps the object and lets the game settle for some frames.
    void Tap(const std::string& name, int settle = 15) {
        driver->tap(name);
        driver->frames(settle);
    }
    game::Scrolling* Controller() {
        engine::Ref<engine::GameObject> cam = driver->engine().Find("Main Camera");
        return cam ? ControllerOn(*cam) : nullptr;
    }
    ControllerParts s() { return PartsOf(*Controller()); }
    // Reports every error line of the game's log as a failure.
    bool Errors() {
        const std::vector<std::string> errors = ErrorLines(driver->engine().log);
        for (const auto& l : errors)
            ADD_FAILURE() << l;
        return !errors.empty();
    }

    dressup::AppOptions options = [] {
        dressup::AppOptions o;
        o.headless = true;
        o.scene = game::kWardrobeBuildIndex;
        o.screenWidth = kPhone.width;
        o.screenHeight = kPhone.height;
        return o;
    }();
    std::shared_ptr<engine::KeyValueStore> store = std::make_shared<engine::MemoryStore>();
    engine::test::TempDir data, cache;
    std::unique_ptr<engine::Driver> driver;
};

}  // namespace testing_support
