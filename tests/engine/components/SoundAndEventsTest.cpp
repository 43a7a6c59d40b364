/*
 * Checks that playing a sound records the right name with the shell, and which event system counts
 * as the current one.
 */
#include <gtest/gtest.h>

#include "engine/components/AudioSource.h"
#include "engine/components/ui/EventSystem.h"
#include "tests/engine/components/Stage.h"

using namespace engine;
using engine_test::Stage;

TEST(AudioSource, PlayRecordsTheClipOrTheObjectName) {
    Stage stage;
    AudioSource& named = stage.Make("Click").AddComponent<AudioSource>();
    named.Play();
    named.clip = "coin";
    named.Play();
    named.mute = true;
    // A muted source records nothing, so the list stays at two entries.
    named.Play();
    EXPECT_EQ(stage.eng.services.shell->sounds(), (std::vector<std::string>{"Click", "coin"}));
}

TEST(EventSystem, FirstEnabledBecomesCurrent) {
    Stage stage;
    auto& first = stage.Make("EventSystem").AddComponent<ui::EventSystem>();
    // An event system enabled later does not take over while there is a current one.
    auto& second = stage.Make("EventSystem2").AddComponent<ui::EventSystem>();
    EXPECT_EQ(ui::EventSystem::current().get(), &first);
    EXPECT_EQ(stage.eng.currentEventSystem.get(), &first);

    // Switching input off and on again is done through the current one.
    ui::EventSystem::setCurrent(nullptr);
    EXPECT_FALSE(ui::EventSystem::current());
    ui::EventSystem::setCurrent(RefTo(second));
    EXPECT_EQ(ui::EventSystem::current().get(), &second);

    // Disabling the current one leaves the place empty, even though the first is still enabled.
    // Only enabling the first anew fills it.
    second.setEnabled(false);
    EXPECT_FALSE(ui::EventSystem::current());
    first.setEnabled(false);
    first.setEnabled(true);
    EXPECT_EQ(ui::EventSystem::current().get(), &first);
}
