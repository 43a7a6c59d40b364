/*
 * Checks the two sources of the game's setup: the command line, read by AppOptions::Parse, and the
 * JSON settings file, read by Settings::Load. Parse fills in defaults for what is not given and
 * throws UsageError for what it cannot accept. Load splits the file into plain values and canned
 * web replies keyed by address, and throws a runtime_error that names the file. The settings tests
 * write each text to the same path in a temporary folder and load it at once, so every case
 * replaces the one before.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/lib/AppOptions.h"
#include "app/lib/Settings.h"
#include "tests/engine/platform/TempDir.h"

namespace {

using dressup::AppOptions;
using dressup::Settings;

TEST(AppOptions, DefaultsAndValues) {
    AppOptions d = AppOptions::Parse({});
    EXPECT_FALSE(d.headless);
    EXPECT_EQ(d.screenWidth, 1080);
    EXPECT_EQ(d.screenHeight, 1920);
    EXPECT_EQ(d.scene, 0);
    EXPECT_EQ(d.cameras, 2);
    EXPECT_EQ(d.dataDir, "");
    EXPECT_EQ(d.assetsDir, "");
    // The default size alone cannot show whether a size was asked for, since "--screen 1080x1920"
    // would give the same numbers. This flag tells the two apart.
    EXPECT_FALSE(d.screenGiven) << "the window opens at its own size";

    AppOptions o = AppOptions::Parse({"--headless", "--script", "a.script", "--data", "/tmp/d",
                                      "--screen", "720x1280", "--settings", "s.json", "--scene",
                                      "1", "--cameras", "0", "--assets", "/opt/art"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "a.script");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.screenHeight, 1280);
    EXPECT_TRUE(o.screenGiven);
    EXPECT_EQ(o.settingsFile, "s.json");
    EXPECT_EQ(o.scene, 1);
    // Zero cameras is a valid choice and must not fall back to the default of 2.
    EXPECT_EQ(o.cameras, 0);
    EXPECT_EQ(o.assetsDir, "/opt/art");
}

TEST(AppOptions, MalformedValuesAreRefused) {
    // The screen needs two whole numbers above zero around the x, so "0x100" fails on its width
    // and "100x" on its missing height. An option that takes a value is refused when it comes last
    // with nothing after it.
    const std::vector<std::vector<std::string>> cases = {
        {"--screen", "0x100"},
        {"--screen", "100x"},
        {"--screen", "axb"},
        {"--scene", "-1"},
        {"--cameras", "two"},
        {"--data"},
        {"--assets"},
        // A window is played by hand, so a script there would be ignored.
        {"--script", "a.script"},
    };
    for (const auto& args : cases)
        EXPECT_THROW(AppOptions::Parse(args), dressup::UsageError);
}

class SettingsTest : public ::testing::Test {
  protected:
    // Returns the path as text so that the call can stand directly inside Settings::Load.
    std::string Write(const std::string& text) {
        engine::test::TempDir::Write(path, text);
        return path.string();
    }
    // A folder a test, as ctest runs tests side by side.
    engine::test::TempDir dir;
    // Must stay below dir: members are initialised in the order they are declared, and this one
    // reads dir.
    const std::filesystem::path path = dir.path() / "settings.json";
};

TEST_F(SettingsTest, ValuesAndCannedWebReplies) {
    // In a raw string the \n stays a backslash and an n, and it is the JSON reader that turns it
    // into the line break expected below.
    Settings s = Settings::Load(Write(R"({
        "contentHost": "https://content.example",
        "retries": 3,
        "web": {
            "https://a.example/list": {"body": "one\ntwo", "delayFrames": 4},
            "https://a.example/down": {"error": "Cannot connect"},
            "https://a.example/slow": {"never": true}
        }
    })"));
    // Values are kept as text, so the number 3 comes back as "3". The web section is held apart
    // and does not appear among them.
    EXPECT_EQ(s.values, (std::map<std::string, std::string>{
                            {"contentHost", "https://content.example"}, {"retries", "3"}}));
    ASSERT_EQ(s.web.size(), 3u);
    EXPECT_EQ(s.web["https://a.example/list"].body, "one\ntwo");
    EXPECT_EQ(s.web["https://a.example/list"].delayFrames, 4);
    EXPECT_EQ(s.web["https://a.example/down"].error, "Cannot connect");
    EXPECT_TRUE(s.web["https://a.example/slow"].never);
    EXPECT_FALSE(s.web["https://a.example/list"].never);
}

TEST_F(SettingsTest, ABodyFileGivesItsBytesFromBesideTheSettingsFile) {
    // The length is given because the fifth byte is zero and would otherwise end the text after
    // four. The line-ending bytes at the end would show up a file read in text mode.
    const std::string bytes("\x89PNG\0\xff\r\n", 8);
    std::filesystem::create_directories(dir.path() / "pictures");
    engine::test::TempDir::Write(dir.path() / "pictures/house.png", bytes);
    engine::test::TempDir other;
    engine::test::TempDir::Write(other.path() / "far.png", "far away");
    // One bodyFile is relative and is looked up beside the settings file. The other is a full path
    // into a second folder, spliced in by closing the raw string and opening it again.
    Settings s = Settings::Load(Write(R"({"web": {
        "https://a.example/house.png": {"bodyFile": "pictures/house.png", "delayFrames": 2},
        "https://a.example/far.png": {"bodyFile": ")" +
                                      (other.path() / "far.png").string() + R"("}
    }})"));
    EXPECT_EQ(s.web["https://a.example/house.png"].body, bytes);
    EXPECT_EQ(s.web["https://a.example/house.png"].delayFrames, 2);
    EXPECT_EQ(s.web["https://a.example/far.png"].body, "far away");

    struct Case {
        const char* what;
        const char* reply;
        const char* problem;
    };
    // The pictures folder made above is what the second case names: it exists but has no bytes to
    // read, so it must fail like a missing file. The last case names a good file, so the clash
    // with body is the only thing wrong.
    const Case cases[] = {
        {"missing", R"({"bodyFile": "pictures/none.png"})", "cannot read the bodyFile"},
        {"a folder", R"({"bodyFile": "pictures"})", "cannot read the bodyFile"},
        {"not a text", R"({"bodyFile": 3})", "is not a text"},
        {"both", R"({"body": "x", "bodyFile": "pictures/house.png"})", "both a body and"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Settings::Load(Write(std::string(R"({"web": {"u": )") + c.reply + "}}"));
            // Reached only if the load succeeded. It marks the test as failed but lets the
            // remaining cases run.
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(path.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.problem), std::string::npos) << what;
        }
    }
}

TEST_F(SettingsTest, BadFilesNameThemselves) {
    // In turn: a list at the top, a reply that is a number, an object among the plain values, a
    // delay given as text, and a file that breaks off.
    for (const char* text : {"[1, 2]", "{\"web\": {\"u\": 3}}", "{\"a\": {\"b\": 1}}",
                             "{\"web\": {\"u\": {\"delayFrames\": \"x\"}}}", "{"}) {
        SCOPED_TRACE(text);
        try {
            Settings::Load(Write(text));
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(Settings::Load("").values.empty());
}

// Settings can hold keys, and error messages end up in logs, so a syntax error may give the line
// and column but must not quote the text around them.
TEST_F(SettingsTest, AMalformedFileIsReportedByPlaceNeverByContent) {
    struct Case {
        const char* text;
        const char* place;
    };
    const Case cases[] = {
        {"{\n  \"offerWallAndroidId\": \"0c1d2e3f-aaaa-bbbb\n  \"offerWallAndroidKey\": "
         "\"s3cr3tK3y\"\n}",
         "line 2"},
        {"{\"offerWallIosKey\": \"s3cr3tK3y\", }", "line 1, column "},
        {"{\"offerWallIosKey\": s3cr3tK3y}", "line 1, column 21"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.text);
        try {
            Settings::Load(Write(cs.text));
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(cs.place), std::string::npos) << what;
            // Just the start of each value is searched for, so a message quoting only part of it
            // is caught as well.
            EXPECT_EQ(what.find("s3cr3t"), std::string::npos) << what;
            EXPECT_EQ(what.find("0c1d2e3f"), std::string::npos) << what;
        }
    }
}

TEST_F(SettingsTest, ADelayIsAWholeNumberOfFramesThatFits) {
    // Two are too large for an int, one has a fraction, one is negative, and the last two are not
    // numbers at all, even though "4" looks like one.
    for (const char* delay : {"1e20", "2.5", "-1", "3000000000", "\"4\"", "true"}) {
        SCOPED_TRACE(delay);
        const std::string text =
            std::string("{\"web\": {\"https://a.example/\": {\"delayFrames\": ") + delay + "}}}";
        try {
            Settings::Load(Write(text));
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("delayFrames"), std::string::npos) << e.what();
        }
    }
    // The largest 32-bit int is still accepted, so the limit lies exactly at what delayFrames can
    // hold.
    const std::string most = "{\"web\": {\"u\": {\"delayFrames\": 2147483647}}}";
    EXPECT_EQ(Settings::Load(Write(most)).web["u"].delayFrames, 2147483647);
}

}  // namespace
