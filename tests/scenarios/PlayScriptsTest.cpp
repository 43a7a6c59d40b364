// The bundled play-through scripts, run by the game binary as a player runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/runner/AppRun.h"
#include "tests/runner/SnapshotLookup.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using runner_test::LogCount;
using runner_test::Object;

// The literals join at compile time, so DRESSUP_SOURCE_DIR has to be a string literal. The closing
// slash lets a bare script name follow.
const std::string kPlay = DRESSUP_SOURCE_DIR "/scripts/play/";

bool HasPathEnding(const json& snap, const std::string& end) {
    for (const json& o : snap["objects"]) {
        const std::string path = o["path"];
        // The size test comes first because the unsigned subtraction after it would wrap round for
        // a path shorter than the ending.
        if (path.size() >= end.size() &&
            path.compare(path.size() - end.size(), end.size(), end) == 0)
            return true;
    }
    return false;
}

class PlayScripts : public runner_test::AppRun {
  protected:
    // Runs the script on the data folder; the last snapshot it printed.
    json Play(const fs::path& script, const fs::path& folder) {
        // Each call overwrites the exit code, so a test that plays twice checks it after each run.
        code = Run("--headless --screen 540x960 --data " + folder.string() + " --script " +
                   script.string());
        std::istringstream lines(out);
        std::string line, last;
        while (std::getline(lines, line))
            if (!line.empty())
                last = line;
        // Parsing empty text would throw, so a run that printed nothing gives null, which callers
        // test for.
        return last.empty() ? json() : json::parse(last);
    }
    // The game's own error lines.
    std::string Errors() const {
        std::istringstream lines(err);
        std::string line, errors;
        // Searching backwards from position 0 can match only at the start of the line, so the
        // words further in do not count.
        while (std::getline(lines, line))
            if (line.rfind("log: Error", 0) == 0)
                errors += line + "\n";
        return errors;
    }
    // Not 0, so a success check fails if no run has set it.
    int code = -1;
};

struct Case {
    // The file's name without folder or extension; the test adds both.
    const char* script;
    std::function<void(const json& snap, const std::string& err)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of Case.
// Failures then name the script.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.script;
}

class PlayScriptTest : public PlayScripts, public ::testing::WithParamInterface<Case> {};

TEST_P(PlayScriptTest, PlaysThroughToItsSnapshot) {
    const Case& c = GetParam();
    const json snap = Play(kPlay + c.script + ".script", data());
    // These two stop the test before the check, which indexes the snapshot and needs an object
    // there. Error lines only mark it failed, so the check still runs.
    ASSERT_EQ(code, 0) << err;
    ASSERT_FALSE(snap.is_null()) << err;
    EXPECT_EQ(Errors(), "");
    c.check(snap, err);
}

INSTANTIATE_TEST_SUITE_P(
    Play, PlayScriptTest,
    ::testing::Values(
        Case{"buy-dialog-strip",
             [](const json& s, const std::string&) {
                 EXPECT_EQ(s["controller"]["curNaocare"], "Naocare03_fin_sk");
                 EXPECT_EQ(s["controller"]["money"], 470);
             }},
        Case{"share-twice",
             [](const json& s, const std::string&) {
                 EXPECT_EQ(LogCount(s, "cuvam skliku na putanji: "), 2);
                 EXPECT_FALSE(Object(s, "/PostHolder(Clone)").is_null());
             }},
        Case{"post-button",
             [](const json& s, const std::string&) {
                 EXPECT_TRUE(Object(s, "/PostHolder(Clone)").is_null());
                 EXPECT_EQ(Object(s, "/BottomButtons/button_Store_3")["active"], true);
             }},
        Case{"likes",
             [](const json& s, const std::string&) {
                 // Two "Liked" messages and one page check pay; the second check does not.
                 EXPECT_EQ(s["controller"]["money"], 2000);
                 EXPECT_EQ(s["store"]["Like"], 1);
             }},
        Case{"accessory-label",
             [](const json& s, const std::string&) {
                 // Only the end of the path is pinned, so the objects above the label are free to
                 // change.
                 EXPECT_TRUE(HasPathEnding(
                     s,
                     "|No02|!colRGBA(0.471, 0.000, 0.000, 0.784)!$dectexaccessoriesVontemarisk$"
                     "^deccolRGBA(0.000, 0.000, 0.000, 1.000)^/selectorNaocare"));
                 EXPECT_EQ(Object(s, "/Doll_Holder/Doll/Naocare05_fin_sk")["text"], "02");
             }},
        Case{"quit", [](const json& s, const std::string& err) {
                 EXPECT_EQ(s["quitRequested"], true);
                 // The numbers count lines of the script, so adding a line above these steps
                 // shifts them. The messages must not begin as error lines do, or the shared test
                 // would fail.
                 EXPECT_NE(err.find("line 9: frames 30: not run, the game has quit\n"),
                           std::string::npos);
                 EXPECT_NE(err.find("line 10: tap Button_Top: not run, the game has quit\n"),
                           std::string::npos);
             }}));

TEST_F(PlayScripts, ARestartPlaysOnAsANewProcessWould) {
    const json restarted = Play(kPlay + "restart.script", dir / "restarted");
    ASSERT_EQ(code, 0) << err;
    EXPECT_EQ(Errors(), "");

    // The same play in two processes: the part before the restart, then the part after it.
    std::istringstream script(Read(kPlay + "restart.script"));
    std::string line, before, after;
    bool restartSeen = false;
    while (std::getline(script, line)) {
        // The whole line must match. It goes into neither half, since the boundary between the two
        // processes stands for it.
        if (line == "restart")
            restartSeen = true;
        else
            (restartSeen ? after : before) += line + "\n";
    }
    // Without the line the second half would be empty and the comparison would not test a restart.
    ASSERT_TRUE(restartSeen);
    // The snapshot is dropped; this run matters for what it leaves in the folder, which the next
    // one opens.
    Play(Write("before.script", before), dir / "fresh");
    ASSERT_EQ(code, 0) << err;
    const json fresh = Play(Write("after.script", after), dir / "fresh");
    ASSERT_EQ(code, 0) << err;
    // Whole snapshots are compared, so any state in them that outlives the restart in memory shows
    // up as a difference.
    EXPECT_EQ(restarted, fresh);
}

}  // namespace
