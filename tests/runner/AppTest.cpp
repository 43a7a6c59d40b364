/*
 * Runs the game from command lines and checks its exit code, what it printed to out and err, and
 * the files it left. Run takes the options as they stand, RunScript the lines of a script; both
 * give back the exit code: 0 for a run that ended well, 2 for a script line that cannot be parsed
 * or played, 1 for a start that failed. Runs within one test share the data() folder, so a later
 * run starts from the store an earlier one left, and a run with just a dump reads that store back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "tests/runner/AppRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class AppTest : public runner_test::AppRun {};

TEST_F(AppTest, HeadlessRunPrintsTheSnapshotAndKeepsTheStore) {
    // The message only arrives with the next frame, so "frames 1" has to stand between it and the
    // dump. The quotes around hi #2 keep its # from starting a comment.
    ASSERT_EQ(RunScript("frames 2\n"
                        "tap QuadB\n"
                        "message \"Main Camera\" SetLabel \"hi #2\"\n"
                        "frames 1\n"
                        "dump\n"),
              0)
        << err;
    json snap = json::parse(out);
    EXPECT_EQ(snap["scene"], "Test");
    EXPECT_EQ(snap["controller"]["taps"], 1);
    EXPECT_EQ(snap["controller"]["lastTapped"], "QuadB");
    EXPECT_EQ(snap["controller"]["label"], "hi #2");
    EXPECT_EQ(snap["store"]["testTaps"], 1);

    // The count reached the store file, so a second run starts from it.
    ASSERT_EQ(RunScript("frames 1\ntap QuadA\ndump\n"), 0) << err;
    EXPECT_EQ(json::parse(out)["controller"]["taps"], 2);
}

TEST_F(AppTest, TheBundledDemoScriptRunsTheWardrobe) {
    ASSERT_EQ(Run("--headless --data " + data().string() +
                  " --settings " DRESSUP_SOURCE_DIR "/scripts/demo.settings.json"
                  " --script " DRESSUP_SOURCE_DIR "/scripts/demo.script"),
              0)
        << err;
    json snap = json::parse(out);
    EXPECT_EQ(snap["scene"], "Wardrobe");
    // The first day's reward is collected.
    EXPECT_EQ(snap["controller"]["money"], 530);
    EXPECT_EQ(snap["store"]["daily"], "1##18");
    EXPECT_EQ(snap["controller"]["curTop"], "majica12_fin_sk");
}

// Where the window would sound, a headless run only records: SDL's "disk" audio output, were
// it opened, would write the file.
TEST_F(AppTest, HeadlessSoundsAreRecordedNeverPlayed) {
    const fs::path heard = dir / "heard.raw";
    env = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + heard.string();
    ASSERT_EQ(Run("--headless --scene 1 --data " + data().string() + " --script " +
                  Write("click.script", "frames 2\ntap Button_Top\nframes 1\ndump\n").string()),
              0)
        << err;
    // The braces build a one-element array, so a second sound, even another click, would fail the
    // comparison.
    EXPECT_EQ(json::parse(out)["sounds"], json({"click"}));
    EXPECT_FALSE(fs::exists(heard));
}

TEST_F(AppTest, AFailingRunLeavesTheStoreAsItWas) {
    ASSERT_EQ(RunScript("frames 1\ntap QuadA\n"), 0) << err;
    EXPECT_EQ(RunScript("frames 1\ntap QuadA\nstore extra int 1\ntap Nowhere\n"), 2);
    EXPECT_NE(err.find("line 4: tap Nowhere: no active object named \"Nowhere\""),
              std::string::npos)
        << err;
    ASSERT_EQ(RunScript("dump\n"), 0) << err;
    // The whole store is compared, as an object with one key, so both a count of 2 and a leftover
    // extra would show.
    EXPECT_EQ(json::parse(out)["store"], json({{"testTaps", 1}}));
}

TEST_F(AppTest, ABadScriptRunsNothingAndWritesNoStore) {
    EXPECT_EQ(RunScript("frames 1\nstore money int 5\ndump\ntap \"QuadA\n"), 2);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("line 4: "), std::string::npos) << err;
    EXPECT_NE(err.find("a quote is not closed"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(data()));
}

TEST_F(AppTest, TextsThatAreNotUtf8AreDumpedEscaped) {
    // A label and a log line (the unknown method) with bytes that are not UTF-8.
    ASSERT_EQ(RunScript("message \"Main Camera\" SetLabel \"caf\xC3\xA9 \xFF\xC3 end\"\n"
                        "message \"Main Camera\" \"Bad\xFE\"\n"
                        "frames 1\n"
                        "dump\n"),
              0)
        << err;
    json snap = json::parse(out);
    // C3 A9 is a whole two-byte UTF-8 character and passes unchanged. FF never occurs in UTF-8,
    // and C3 before a blank is cut short, so each becomes four plain characters: a backslash, an x
    // and two hex digits. Left raw, such bytes make nlohmann's dump throw by default.
    EXPECT_EQ(snap["controller"]["label"], "caf\xC3\xA9 \\xFF\\xC3 end");
    bool logged = false;
    for (const auto& line : snap["log"])
        logged = logged || line.get<std::string>().find("Bad\\xFE") != std::string::npos;
    EXPECT_TRUE(logged) << snap["log"];
}

TEST_F(AppTest, ATimeBeyondWhatARunCanCountIsABadLine) {
    // At 30 frames a second this asks for about 3,000,000,000 frames, above the largest int,
    // 2,147,483,647. The line is refused while parsing, before "frames 1" plays.
    EXPECT_EQ(RunScript("frames 1\nseconds 100000000\n"), 2);
    EXPECT_NE(err.find("line 2: seconds 100000000: "), std::string::npos) << err;
    EXPECT_EQ(out, "");
}

// A write past the limit prlimit sets raises SIGXFSZ, which ends a process by default. Where the
// signal is ignored, the write fails with "File too large" instead, and the run can still report
// it and choose its exit code.
TEST_F(AppTest, AFileSizeLimitEndsTheRunWithAMessageNeverBySignal) {
    struct Case {
        int bytes;
        int code;
        const char* message;
    };
    const Case cases[] = {
        // The store fits, the screenshot does not: a failed line, and no cut-off picture.
        {32768, 2, "File too large"},
        // Not even the store fits.
        {4096, 1, "cannot start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        fs::remove_all(data());
        limits = "prlimit --fsize=" + std::to_string(c.bytes) + " ";
        const fs::path shot = dir / "shot.png";
        EXPECT_EQ(
            Run("--headless --scene 1 --screen 1080x1920 --data " + data().string() + " --script " +
                Write("shot.script",
                      "store money float 900\nframes 2\nscreenshot " + shot.string() + "\n")
                    .string()),
            c.code);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(shot));
    }
    // The store is as it was before the failed run: nothing of it was written.
    limits.clear();
    // The limit had to be cleared first: under 4096 bytes this run could not start either.
    ASSERT_EQ(RunScript("dump\n"), 0) << err;
    EXPECT_FALSE(json::parse(out)["store"].contains("money"));
}

TEST_F(AppTest, CommandLinesThatCannotStartExitWithOne) {
    // The script itself is valid, so the cases that name it fail for their options alone. Its dump
    // would print a snapshot, so an empty out shows that it never played.
    fs::path script = Write("ok.script", "dump\n");
    struct Case {
        std::string args;
        const char* message;
    };
    const Case cases[] = {
        {"--bogus", "unknown option \"--bogus\""},
        {"--headless", "--headless wants --script"},
        {"--script " + script.string(), "--script plays only with --headless"},
        {"--headless --script " + (dir / "missing.script").string(), "cannot read the script"},
        {"--headless --screen 1080 --script " + script.string(), "--screen wants WxH"},
        {"--headless --scene 7 --script " + script.string(), "no scene with build index 7"},
        {"--headless --settings " + Write("bad.json", "{").string() + " --script " +
             script.string(),
         "settings"},
        {"--headless --assets " + (dir / "nowhere").string() + " --script " + script.string(),
         "no resources folder"},
        {"--headless --assets " + dir.string() + " --script " + script.string(),
         "holds none of the game's resources"},
        {"--data " + data().string(), "no display to open a window on"},
        // A folder opens like a file but reads as nothing: not an empty script.
        {"--headless --script " + dir.string(), "it is a folder"},
        {"--headless --settings " +
             Write("delay.json", R"({"web": {"http://a/": {"delayFrames": 1e20}}})").string() +
             " --script " + script.string(),
         "delayFrames"},
        {"--headless --settings " +
             Write("picture.json", R"({"web": {"http://a/p.png": {"bodyFile": "gone.png"}}})")
                 .string() +
             " --script " + script.string(),
         "cannot read the bodyFile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(Run(c.args), 1);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(out, "");
    }
}

TEST_F(AppTest, HelpAndVersionPrintAndExitWithZero) {
    struct Case {
        const char* args;
        std::vector<const char*> says;
    };
    // Without --help the last line would end with 1, since --script plays only with --headless;
    // the request for help wins over that check.
    const Case cases[] = {
        {"--version", {"dressup " DRESSUP_VERSION "\n"}},
        {"--help", {"--screen WxH", "window: its first size", "headless only", "F11"}},
        // Asking for help is never a mistake, whatever else the line holds.
        {"--script x --help", {"usage: dressup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(Run(c.args), 0);
        for (const char* text : c.says)
            EXPECT_NE(out.find(text), std::string::npos) << out;
        EXPECT_EQ(err, "");
    }
}

}  // namespace
