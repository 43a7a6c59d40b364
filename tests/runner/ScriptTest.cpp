/*
 * Checks script text from parsing to play. Parse turns the lines into commands, each with its line
 * number, its source and a function that acts on a Driver, or throws ScriptError at the first bad
 * line. Seen plays actions on a fresh game and gathers what can be observed into one json value; a
 * script line is right when it leaves the same value as the direct Driver calls beside it. The
 * last test covers the conversion from seconds to frames, including where it must refuse.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/runner/Script.h"
#include "tests/runner/RunnerScene.h"

namespace runner_test {
namespace {

using nlohmann::json;

struct BadScript {
    const char* what;
    const char* source;
    int line;
    // A piece the message must hold, besides the line number and its text.
    const char* problem;
};

TEST(Script, BadLinesStopParsingAndNameTheirLine) {
    // The checks here need no game: argument counts, number formats, ranges and fixed words are
    // all settled while parsing. Whether an object exists is not, so a well-formed tap on an
    // unknown name parses and fails only when played.
    const BadScript cases[] = {
        {"unknown command", "frames 1\n# note\n\nwiggle 3", 4, "unknown command \"wiggle\""},
        {"bad number", "frames 1\nframes 2x", 2, "\"2x\" is not a whole number"},
        {"bad float", "press 10 ten", 1, "\"ten\" is not a number"},
        {"missing argument", "frames 1\ntap", 2, "expected \"tap NAME\""},
        {"extra argument", "release now", 1, "expected \"release\""},
        {"unterminated quote", "tap \"Main Camera", 1, "a quote is not closed"},
        {"negative frames", "frames -1", 1, "below 0"},
        {"zero drag steps", "drag A 1 2 0", 1, "below 1"},
        {"other key", "key home", 1, "\"back\""},
        {"store type", "store k double 1", 1, "\"double\""},
        {"store int", "store k int 1.5", 1, "\"1.5\" is not a whole number"},
        {"seconds beyond counting", "seconds 100000000", 1, "more frames than a run can count"},
        {"visibility file", "visibility", 1, "expected \"visibility FILE\""},
        {"pause argument", "pause now", 1, "expected \"pause\""},
        {"offer-wall event", "offerwall points", 1, "\"points\" is not an offer-wall event"},
        {"offer-wall number", "offerwall points-total 1.5", 1, "\"1.5\" is not a whole number"},
        {"message number", "message A B int x", 1, "\"x\" is not a whole number"},
        {"message other type", "message A B float 1", 1,
         "expected \"message OBJECT METHOD int N\""},
        {"message quoted int", "message A B \"int\" 1", 1,
         "expected \"message OBJECT METHOD int N\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Script::Parse(c.source);
            ADD_FAILURE() << "parsed";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line, c.line);
            std::string msg = e.what();
            // rfind with position 0 looks at the start of the text only, so this demands that the
            // message begins with its line number.
            EXPECT_EQ(msg.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << msg;
            EXPECT_NE(msg.find(c.problem), std::string::npos) << msg;
        }
    }
}

TEST(Script, ErrorQuotesTheLineAsWritten) {
    try {
        Script::Parse("frames 1\n   tap   one two  \r\n");
        FAIL();
    } catch (const ScriptError& e) {
        // Blanks around the line and the carriage return are dropped, while the blanks between its
        // words stay as they were typed.
        EXPECT_EQ(std::string(e.what()), "line 2: tap   one two: expected \"tap NAME\"");
    }
}

TEST(Script, CommandsKeepTheirLineAsWritten) {
    Script s = Script::Parse(
        "# a comment line\n"
        "drag Holder 0 -300\n"
        "\n"
        "  key back  # the rest is a comment\r\n");
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[0].source, "drag Holder 0 -300");
    EXPECT_EQ(c[1].line, 4);
    // A comment behind a command stays in its source, though it is not part of the arguments.
    EXPECT_EQ(c[1].source, "key back  # the rest is a comment");
}

// Plays actions on a new game that has something for restart to undo, a finger for untouch
// to lift and a keyboard to type in; then, once a frame has taken in their input, tells what a
// test can see of it: the snapshot, the pointer and the fingers, what the probe saw and the
// keyboard's text. One game at a time, as the engine has one current game.
json Seen(const std::function<void(Driver&)>& actions) {
    Driver d(RunnerGame());
    // This finger is down before the actions start, so "untouch 1" has something to lift and
    // "touch 1" moves a finger instead of adding one.
    d.touch(1, 50, 60);
    d.frames(1);
    d.engine().services.keyboard->Open("x", false);
    actions(d);
    d.frames(1);
    // Fetched only after the actions: a restart replaces the engine, and a reference taken earlier
    // would point into the old one. The same holds for the Probe and the keyboard below.
    const PlatformInput& in = d.engine().input;
    json fingers = json::array();
    for (const engine::Touch& t : in.touches())
        fingers.push_back({t.fingerId, t.position.x, t.position.y, static_cast<int>(t.phase)});
    const Probe& probe = ProbeOf(d);
    const auto keyboard = d.engine().services.keyboard->current();
    // No session is open after "keyboard done" or "keyboard cancel", so current() may be null and
    // is then stored as a json null.
    return {{"snapshot", d.dump()},
            {"pointer", {in.mousePosition().x, in.mousePosition().y}},
            {"fingers", fingers},
            {"backs", probe.backs},
            {"mostFingers", probe.fingers},
            {"lastRelease", {probe.lastRelease.x, probe.lastRelease.y}},
            {"keyboard", keyboard ? json{keyboard->text, keyboard->done, keyboard->wasCanceled,
                                         keyboard->active}
                                  : json()}};
}

TEST(Script, EachLinePlaysItsDriverActionWithItsArguments) {
    struct Case {
        const char* lines;
        // The same actions called on the driver directly.
        std::function<void(Driver&)> call;
    };
    // Quotes matter here: a bare done or cancel is a command to the keyboard, while the same word
    // in quotes is text to type. A drag without a step count takes 10 steps.
    const Case cases[] = {
        {"frames 3 # the rest is a comment", [](Driver& d) { d.frames(3); }},
        {"seconds 0.75", [](Driver& d) { d.seconds(0.75f); }},
        {"tap Target", [](Driver& d) { d.tap("Target"); }},
        {"press 100 200.5", [](Driver& d) { d.press(100, 200.5f); }},
        {"move 100 200.5", [](Driver& d) { d.move(100, 200.5f); }},
        {"press 100 200.5\nrelease",
         [](Driver& d) {
             d.press(100, 200.5f);
             d.release();
         }},
        {"drag Pad 0 -300", [](Driver& d) { d.drag("Pad", 0, -300, 10); }},
        {"drag Pad 12.5 0 4", [](Driver& d) { d.drag("Pad", 12.5f, 0, 4); }},
        {"key back", [](Driver& d) { d.keyBack(); }},
        {"message \"Main Camera\" Say \"01# two  spaces\"",
         [](Driver& d) { d.message("Main Camera", "Say", "01# two  spaces"); }},
        // Without a text the message carries none, not an empty one.
        {"message \"Main Camera\" Say", [](Driver& d) { d.message("Main Camera", "Say"); }},
        {"store money int -20", [](Driver& d) { d.store("money", -20); }},
        {"store zoom float 0.25", [](Driver& d) { d.store("zoom", 0.25f); }},
        {"store \"a key\" string \"\"", [](Driver& d) { d.store("a key", std::string()); }},
        {"restart", [](Driver& d) { d.restart(); }},
        {"touch 1 100 200.5", [](Driver& d) { d.touch(1, 100, 200.5f); }},
        {"untouch 1", [](Driver& d) { d.untouch(1); }},
        {"keyboard \"a b\"", [](Driver& d) { d.keyboard("a b"); }},
        {"keyboard done", [](Driver& d) { d.keyboardDone(); }},
        {"keyboard \"done\"", [](Driver& d) { d.keyboard("done"); }},
        {"keyboard cancel", [](Driver& d) { d.keyboardCancel(); }},
        {"keyboard \"cancel\"", [](Driver& d) { d.keyboard("cancel"); }},
        {"message \"Main Camera\" Count int -3",
         [](Driver& d) { d.message("Main Camera", "Count", -3); }},
        // Three words: "int" is the text.
        {"message \"Main Camera\" Say int",
         [](Driver& d) { d.message("Main Camera", "Say", "int"); }},
        {"pause", [](Driver& d) { d.pause(); }},
        {"pause\nresume",
         [](Driver& d) {
             d.pause();
             d.resume();
         }},
        {"offerwall points-total 40",
         [](Driver& d) { d.offerWall(OfferWall::Event::PointsTotal, 40); }},
        {"offerwall view-closed", [](Driver& d) { d.offerWall(OfferWall::Event::ViewClosed); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const Script script = Script::Parse(c.lines);
        std::ostringstream out;
        // Seen has finished, and its driver is destroyed, before the second Seen starts the game
        // for the direct calls.
        json played = Seen([&](Driver& d) {
            for (const ScriptCommand& command : script.commands())
                command.run(d, out);
        });
        EXPECT_EQ(played, Seen(c.call));
        // None of these commands print; only the stream passed to run would show it if one did.
        EXPECT_EQ(out.str(), "");
    }
}

TEST(Script, SecondsRunWholeFramesThatFit) {
    struct Case {
        float seconds;
        std::optional<int> frames;
    };
    // At the top, floats lie 8 apart, so the two large values are neighbours. The lower one gives
    // 2147483408 frames, which fits an int; the upper one comes to 2147483648, one more than an
    // int can hold. Results that do not fit, negative times, infinity and NaN give no value, which
    // is different from 0 seconds giving 0 frames.
    const Case cases[] = {
        {0, 0},
        {0.75f, 23},
        {1, 30},
        {3600, 108000},
        // The frame is the float nearest 1/30 s, a little longer.
        {71582784.0f, 2147483408},
        {71582792.0f, std::nullopt},
        {-1, std::nullopt},
        {std::numeric_limits<float>::infinity(), std::nullopt},
        {std::numeric_limits<float>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(engine::FramesForSeconds(c.seconds), c.frames);
    }
}

}  // namespace
}  // namespace runner_test
