/*
 * Exercises DesktopLauncher with small shell scripts in place of the desktop's link opener. A
 * script reports back through files in the fixture's temporary folder, while the launcher's
 * messages collect in the fixture's log. The opener runs as a process of its own, so its results
 * are polled for with Eventually instead of being read straight after Launch.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/desktop/DesktopLauncher.h"
#include "engine/platform/standin/Recorders.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Waits, a few milliseconds at a time, until done() holds or two seconds pass.
bool Eventually(const std::function<bool()>& done) {
    for (auto end = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(2ms))
        if (done())
            return true;
    // One last look, for a condition that came true during the final sleep.
    return done();
}

// Whether the process is gone, zombie included.
bool Reaped(pid_t pid) {
    // A zombie keeps its /proc entry until its parent waits for it, so a missing entry means the
    // process was reaped.
    return !fs::exists("/proc/" + std::to_string(pid));
}

class DesktopLauncherTest : public ::testing::Test {
  protected:
    DesktopLauncher Launcher(const std::string& program) {
        // The log callback holds this, so a launcher must not outlive the fixture.
        return DesktopLauncher([this](const std::string& line) { log.push_back(line); }, program);
    }

    test::TempDir tmp;
    std::vector<std::string> log;
};

TEST_F(DesktopLauncherTest, LinkIsOneArgumentAndNeverSeenByAShell) {
    // A stand-in opener that writes down the arguments it was given.
    const std::string opener = tmp / "opener", out = tmp / "arguments";
    // Writing to a .part file and renaming it makes the output appear whole, so the wait below
    // cannot end on a half-written file.
    test::TempDir::Write(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + out +
                                     ".part' && mv '" + out + ".part' '" + out + "'\n");
    fs::permissions(opener, fs::perms::owner_all);
    const std::string url = "https://example.com/a b;touch " + (tmp / "pwned") + ";$(touch " +
                            (tmp / "pwned") + ")`touch " + (tmp / "pwned") + "`'\"|&";

    const pid_t pid = Launcher(opener).Launch(url);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(Eventually([&] { return fs::exists(out); }));
    EXPECT_EQ(test::TempDir::Read(out), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(tmp / "pwned"));
    // The test does not wait on the pid itself, so the reaping has to happen on the launcher's
    // side.
    EXPECT_TRUE(Eventually([&] { return Reaped(pid); })) << "left a zombie";
    EXPECT_TRUE(log.empty());
}

TEST_F(DesktopLauncherTest, MissingOpenerOnlyLogs) {
    RecordingShell shell(Launcher(tmp / "no-such-opener"));
    // An allowed link gives true even when its opener cannot start; the failure shows in the log
    // alone.
    EXPECT_TRUE(shell.OpenURL("https://example.com"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("could not be started"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("https://example.com"), std::string::npos) << log[0];
}

TEST_F(DesktopLauncherTest, RefusesLinksThatAreNotToBeOpened) {
    const std::string opener = tmp / "opener";
    test::TempDir::Write(opener, "#!/bin/sh\ntouch '" + (tmp / "ran") + "'\n");
    fs::permissions(opener, fs::perms::owner_all);
    EXPECT_EQ(Launcher(opener).Launch("file:///etc/passwd"), -1);
    // An opener would take this for an option, not a link.
    EXPECT_EQ(Launcher(opener).Launch("-h"), -1);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(fs::exists(tmp / "ran"));
}

}  // namespace
}  // namespace engine
