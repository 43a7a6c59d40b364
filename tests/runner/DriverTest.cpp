/*
 * Drives the small scene of RunnerScene.h through a Driver and reads the effect from the Probe on
 * its camera, from the engine and from the store. Input, time and messages go in through Driver
 * methods, or as script text through Run, and the Probe notes what arrived frame by frame. The
 * game writes to an overlay; the store handed to the driver changes only when a script run ends
 * well, which also closes the game. A restart throws the engine away and builds a new one over the
 * same overlay, so references into the old scene end there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/platform/standin/MemoryStore.h"
#include "engine/platform/standin/Recorders.h"
#include "engine/resources/ImageCodec.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/runner/RunnerScene.h"

namespace runner_test {
namespace {

using nlohmann::json;

class DriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Written straight to the real store before the driver exists, so 100 is the committed
        // value against which tests see whether a run's own writes came through.
        real->SetInt("money", 100);
        Services services;
        services.store = real;
        driver = std::make_unique<Driver>(RunnerGame(), services);
        // Every test therefore starts at frame 1 with the scene already running; expected frame
        // numbers count from there.
        driver->frames(1);
    }
    // Runs the script text on the driver; what it printed goes to out and err.
    int Run(const std::string& text) { return driver->run(Script::Parse(text), out, err); }

    std::shared_ptr<KeyValueStore> real = std::make_shared<MemoryStore>();
    std::unique_ptr<Driver> driver;
    std::ostringstream out, err;
    // Where the files a script writes go.
    engine::test::TempDir files;
};

TEST_F(DriverTest, TapLandsOnTheVisibleUncoveredPartOfAnObject) {
    struct Case {
        const char* name;
        std::function<bool(const Vector3&)> where;
    };
    // In pixels Target spans x 444 to 636 and HalfCover 540 to 732, which leaves 444 to 540 open.
    // Ledge's top is at y -4.9 in the world, so (5 - 4.9) * 192 = 19.2 pixels of it rise above the
    // bottom edge.
    const Case cases[] = {
        // The right half and the centre line are behind HalfCover.
        {"Target", [](const Vector3& p) { return p.x < 540 && p.x > 540 - 96; }},
        // Only a strip 19 pixels high is on screen.
        {"Ledge", [](const Vector3& p) { return p.y >= 0 && p.y < 20; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 p = driver->tapPoint(c.name);
        EXPECT_TRUE(c.where(p)) << p.x << ", " << p.y;
        long long before = driver->engine().frameCount();
        driver->tap(c.name);
        // A tap runs its own frames, two of them, so the game has already seen the release when it
        // returns.
        EXPECT_EQ(driver->engine().frameCount(), before + 2);
        // The Probe casts its own ray at the release, which makes this an independent check of the
        // point tapPoint chose. The list grows over the cases, hence back().
        EXPECT_EQ(ProbeOf(*driver).released.back(), c.name);
    }
}

TEST_F(DriverTest, TapFailsWhenNoPointReachesTheCollider) {
    struct Case {
        const char* name;
        const char* problem;
    };
    const Case cases[] = {
        {"Hidden", "before other colliders"},  // wholly behind Lid
        {"Off", "before other colliders"},     // its collider is disabled
        {"Label", "has no box collider"},     {"Asleep", "no active object"},
        {"Nobody", "no active object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            driver->tap(c.name);
            // Unlike FAIL(), this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "tapped";
        } catch (const DriverError& e) {
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
    // The failures come before any input is sent: a press and release at a covered point would
    // have left an entry here.
    EXPECT_TRUE(ProbeOf(*driver).released.empty());
}

TEST_F(DriverTest, DragMovesFromTheObjectAndReleasesAtTheEnd) {
    // Nothing moves between this call and the drag, so the drag starts from the same point. From
    // the middle of Pad, pixel (828, 384), it would end at (798, 584).
    Vector3 start = driver->tapPoint("Pad");
    long long before = driver->engine().frameCount();
    driver->drag("Pad", -30, 200, 4);
    // Four steps take a frame each, on top of the two that a tap takes as well.
    EXPECT_EQ(driver->engine().frameCount(), before + 6);
    EXPECT_EQ(ProbeOf(*driver).lastRelease, start + Vector3(-30, 200, 0));
}

TEST_F(DriverTest, RawInputReachesTheGameAtTheNextFrame) {
    // Finger 0 goes down at x 490, on the open left half of Target, and finger 1 on a spot without
    // a collider. Neither call runs a frame, so the Probe still counts no fingers.
    driver->touch(0, 540 - 50, 960);
    driver->touch(1, 100, 100);
    EXPECT_EQ(ProbeOf(*driver).fingers, 0);
    driver->frames(1);
    EXPECT_EQ(ProbeOf(*driver).fingers, 2);
    driver->untouch(1);
    driver->release();
    // release() runs a frame itself, as the Probe only records during Update. Lifting finger 1
    // adds no entry: only finger 0 acts as the pointer.
    EXPECT_EQ(ProbeOf(*driver).released, std::vector<std::string>{"Target"});

    driver->keyBack();
    EXPECT_EQ(ProbeOf(*driver).backs, 1);
    // keyBack() has run its frame too; one more shows that the key-up lasts a single frame and is
    // not counted twice.
    driver->frames(1);
    EXPECT_EQ(ProbeOf(*driver).backs, 1);
}

TEST_F(DriverTest, MessagesArriveAtTheStartOfTheNextFrame) {
    driver->message("Main Camera", "Ping");
    driver->message("Main Camera", "Say", "01# hi");
    EXPECT_TRUE(ProbeOf(*driver).messages.empty());
    driver->frames(1);
    EXPECT_EQ(ProbeOf(*driver).messages, (std::vector<std::string>{"Ping", "Say 01# hi"}));
}

TEST_F(DriverTest, KeyboardNeedsAnOpenSession) {
    EXPECT_THROW(driver->keyboard("abc"), DriverError);
    auto session = driver->engine().services.keyboard->Open("x", false);
    driver->keyboard("yz");
    driver->keyboardDone();
    // Typed text is added to what the session opened with: "x" and "yz" give "xyz".
    EXPECT_EQ(session->text, "xyz");
    EXPECT_TRUE(session->done);
    EXPECT_THROW(driver->keyboardDone(), DriverError);

    // Dismissed by the player: what was typed stays, and the session is not done.
    auto dismissed = driver->engine().services.keyboard->Open("kept", false);
    driver->keyboard("!");
    driver->keyboardCancel();
    EXPECT_EQ(dismissed->text, "kept!");
    EXPECT_TRUE(dismissed->wasCanceled);
    EXPECT_FALSE(dismissed->done);
    EXPECT_FALSE(dismissed->active);
    EXPECT_THROW(driver->keyboardCancel(), DriverError);
}

TEST_F(DriverTest, PauseAndResumeReachEveryBehaviourInTurnAndARestartStartsUnpaused) {
    using Lines = std::vector<std::string>;
    EXPECT_THROW(driver->resume(), DriverError);
    driver->pause();
    // At once, not at the next frame.
    EXPECT_EQ(ProbeOf(*driver).messages, Lines{"paused"});
    EXPECT_THROW(driver->pause(), DriverError);
    const long long before = driver->engine().frameCount();
    driver->frames(2);
    EXPECT_EQ(driver->engine().frameCount(), before + 2);
    driver->resume();
    EXPECT_EQ(ProbeOf(*driver).messages, (Lines{"paused", "resumed"}));

    driver->pause();
    // The rebuilt scene has a new Probe with an empty list, so the single "paused" expected at the
    // end belongs to the pause after the restart.
    driver->restart();
    driver->frames(1);
    EXPECT_THROW(driver->resume(), DriverError);
    driver->pause();
    EXPECT_EQ(ProbeOf(*driver).messages, Lines{"paused"});
}

TEST_F(DriverTest, RestartKeepsTheStoreAndRebuildsTheScene) {
    driver->store("money", 7);
    driver->tap("Target");
    Ref<GameObject> oldTarget = driver->engine().Find("Target");
    driver->restart();
    // A Ref does not keep its object alive; it turns false once the object is destroyed, so this
    // shows that the old scene is really gone.
    EXPECT_FALSE(oldTarget);
    driver->frames(1);
    KeyValueStore& store = *driver->engine().services.store;
    EXPECT_EQ(store.GetInt("money"), 7);
    EXPECT_EQ(store.GetInt("releases"), 1);
    EXPECT_EQ(store.GetString("closed"), "yes");  // written by the destroy callback
    EXPECT_TRUE(driver->engine().Find("Target"));
    EXPECT_TRUE(ProbeOf(*driver).released.empty());
    // The count begins again with the new engine, so this is the one frame run since the restart.
    EXPECT_EQ(driver->engine().frameCount(), 1);
}

TEST_F(DriverTest, EveryStartGetsNewServicesAndOnlyTheStoreAndFoldersAreKept) {
    Services kept;
    kept.store = real;
    kept.persistentDataPath = "/data";
    kept.temporaryCachePath = "/cache";
    std::vector<std::shared_ptr<HostActivity>> hosts;
    // The function is called for each start, once by the constructor and once by restart(), and
    // hosts keeps what it made. The path "/elsewhere" must lose to the kept "/data". The lambda
    // refers to hosts, which therefore has to outlive the driver and is declared before it.
    Driver d(RunnerGame(), kept, [&] {
        Services s;
        s.host = hosts.emplace_back(std::make_shared<RecordingHost>());
        s.persistentDataPath = "/elsewhere";
        return s;
    });
    // Leaves a call on the first host, so an empty list after the restart can only come from a new
    // one.
    d.engine().services.host->CallStatic("before", {});
    d.restart();
    ASSERT_EQ(hosts.size(), 2u);
    const Services& now = d.engine().services;
    EXPECT_EQ(now.host, hosts[1]);
    EXPECT_TRUE(now.host->calls().empty());
    EXPECT_EQ(now.store.get(), &d.overlay());
    EXPECT_EQ(now.persistentDataPath, "/data");
    EXPECT_EQ(now.temporaryCachePath, "/cache");

    // A service in what is kept could not start anew.
    kept.host = hosts[0];
    EXPECT_THROW(Driver(RunnerGame(), kept), std::invalid_argument);
}

TEST_F(DriverTest, AfterAQuitNoFrameRunsAndTheRestOfTheScriptIsReported) {
    const std::string shown = files / "shown.json", picture = files / "shown.png";
    // The quit arrives with the first frame of "frames 5". After it, dump, visibility and
    // screenshot still work because they only look; tap and store would act on the game, so they
    // are skipped and reported.
    int code =
        Run("message \"Main Camera\" Quit\n"
            "frames 5\n"
            "dump\n"
            "visibility \"" +
            shown +
            "\"\n"
            "tap Target\n"
            "store extra int 1\n"
            "screenshot \"" +
            picture + "\"\n");
    // The quit game can still be looked at.
    EXPECT_TRUE(std::filesystem::exists(shown));
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_EQ(code, 0) << err.str();
    // The quit came with the first frame of its line; none ran after it.
    json snap = json::parse(out.str());
    EXPECT_EQ(snap["quitRequested"], true);
    EXPECT_EQ(snap["frame"], 2);
    EXPECT_EQ(err.str(),
              "line 5: tap Target: not run, the game has quit\n"
              "line 6: store extra int 1: not run, the game has quit\n");
    // A quit ends the run as a normal end: the game's writes are kept, the skipped ones not.
    EXPECT_EQ(real->GetString("closed"), "yes");
    EXPECT_FALSE(real->HasKey("extra"));
}

TEST_F(DriverTest, AFailingLineStopsTheRunAndLeavesTheRealStoreAlone) {
    int code =
        Run("store money int 5\n"
            "tap Target\n"
            "dump\n"
            "tap Hidden\n"
            "dump\n");
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.str().find("line 4: tap Hidden: "), std::string::npos) << err.str();
    // One dump ran before the failure, the second did not.
    std::string printed = out.str();
    // A dump prints one line, so counting line ends counts dumps.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1);
    // Before the failure the run wrote money, and the tap wrote releases. Both stayed in the
    // overlay: the real store still has its one key with its old value.
    EXPECT_EQ(real->All().size(), 1u);
    EXPECT_EQ(real->GetInt("money"), 100);
}

TEST_F(DriverTest, ASuccessfulRunCommitsEverythingTheGameWrote) {
    ASSERT_EQ(Run("store money int 5\nstore name string \"A B\"\ntap Target\n"), 0) << err.str();
    EXPECT_EQ(real->GetInt("money"), 5);
    EXPECT_EQ(real->GetString("name"), "A B");
    EXPECT_EQ(real->GetInt("releases"), 1);
    // This key is written while the scene is destroyed, so the commit has to come after the game
    // is closed. The engine is gone by then, which is why engine() throws below.
    EXPECT_EQ(real->GetString("closed"), "yes");
    EXPECT_THROW(driver->engine(), DriverError);
}

TEST_F(DriverTest, DumpAndScreenshotWriteFiles) {
    // A name with a blank and a "#", which the script quotes.
    std::string json = files / "dump snap#1.json", png = files / "screen.png";
    driver->tap("Target");
    driver->engine().screenWidth = 54;
    driver->engine().screenHeight = 96;
    ASSERT_EQ(Run("dump \"" + json + "\"\nscreenshot \"" + png + "\"\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "");
    std::ifstream in(json);
    // The local string named json hides the alias here, so the type needs its full name.
    EXPECT_EQ(nlohmann::json::parse(in)["controller"]["releases"], 1);
    // Nothing draws yet, so the picture is the blank screen.
    auto picture = DecodeImageFile(png);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 54);
    EXPECT_EQ(picture->height, 96);
}

TEST_F(DriverTest, VisibilityWritesWhatEachDrawnObjectShows) {
    const std::string file = files / "visibility.json";
    ASSERT_EQ(Run("visibility \"" + file + "\"\n"), 0) << err.str();
    std::ifstream in(file);
    nlohmann::json j = nlohmann::json::parse(in);
    // Target's picture is wholly clear: it covers its 192 x 192 pixels but shows none; its
    // label shows. Boxes without renderers draw nothing and are left out.
    ASSERT_EQ(j.size(), 2u) << j.dump();
    // One unit is 192 pixels around (540, 960), so the rectangle runs from 540 - 96 to 540 + 96
    // and from 960 - 96 to 960 + 96. HalfCover lies over half of it but has no renderer, so it
    // hides nothing from this count, though it does block taps.
    EXPECT_EQ(
        j["/Target"],
        nlohmann::json({{"rect", {444, 864, 636, 1056}}, {"drawn", 192 * 192}, {"visible", 0}}));
    EXPECT_GT(j["/Target/Label"]["visible"], 0);
    EXPECT_EQ(j["/Target/Label"]["visible"], j["/Target/Label"]["drawn"]);
}

TEST_F(DriverTest, SecondsRunWholeFrames) {
    struct Case {
        float seconds;
        long long frames;
    };
    // A started frame counts as a whole one: 0.75 s is 22.5 frames and runs 23, 0.01 s is 0.3 and
    // runs 1. Zero runs none.
    for (Case c : {Case{1.0f, 30}, Case{0.75f, 23}, Case{0, 0}, Case{0.01f, 1}}) {
        long long before = driver->engine().frameCount();
        driver->seconds(c.seconds);
        EXPECT_EQ(driver->engine().frameCount() - before, c.frames) << c.seconds;
    }
}

}  // namespace
}  // namespace runner_test
