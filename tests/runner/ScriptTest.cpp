/*
 * Checks how script text becomes a list of commands, and how errors point back at the text. Parse
 * handles the whole script before anything runs, so a bad line anywhere yields a ScriptError and
 * no commands. The last test covers turning seconds into a number of frames, a conversion with a
 * limit that parsing enforces too.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/runner/Script.h"

using engine::Script;
using engine::ScriptCommand;
using engine::ScriptError;
using Op = ScriptCommand::Op;

namespace {

struct BadScript {
    const char* what;
    const char* source;
    int line;
    // A piece the message must hold, besides the line number and its text.
    const char* problem;
};

TEST(Script, BadLinesStopParsingAndNameTheirLine) {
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Script::Parse(c.source);
            ADD_FAILURE() << "parsed";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line, c.line);
            std::string msg = e.what();
            // Searching backwards from position 0 can match only at the start, so this tests that
            // the message begins with the line number.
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
        // Blanks around the line and the carriage return are cut, while the blanks between its
        // words stay.
        EXPECT_EQ(std::string(e.what()), "line 2: tap   one two: expected \"tap NAME\"");
    }
}

TEST(Script, QuotesKeepBlanksAndHashes) {
    Script s = Script::Parse(
        "tap \"Main Camera\"\n"
        "message \"Main Camera\" Say \"01# two  spaces\"\n"
        "message Bridge Ping\n"
        "store \"a key\" string \"\"\n"
        "frames 3 # the rest is a comment\n"
        "keyboard done\n"
        "keyboard \"done\"\n");
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].name, "Main Camera");
    EXPECT_EQ(c[1].name, "Main Camera");
    EXPECT_EQ(c[1].method, "Say");
    EXPECT_EQ(c[1].text, "01# two  spaces");
    // No text at all differs from an empty one: a message without it calls a method that takes no
    // argument.
    EXPECT_EQ(c[2].text, std::nullopt);
    EXPECT_EQ(c[3].name, "a key");
    EXPECT_EQ(std::get<std::string>(c[3].value), "");
    EXPECT_EQ(c[4].count, 3);
    // Quotes decide the meaning here: the bare word ends the keyboard session, the quoted one is
    // typed as text.
    EXPECT_EQ(c[5].op, Op::KeyboardDone);
    EXPECT_EQ(c[6].op, Op::KeyboardType);
    EXPECT_EQ(c[6].name, "done");
}

TEST(Script, ArgumentsConvertAndDefaultsApply) {
    Script s = Script::Parse(
        "# a comment line\n"
        "drag Holder 0 -300\n"
        "drag Holder 12.5 0 4\n"
        "store money int -20\n"
        "store zoom float 0.25\n"
        "touch 1 100 200.5\n"
        "seconds 0.75\n"
        "key back\n"
        "dump out.json\n");
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].line, 2);
    // Ten steps is the default when a drag gives no count.
    EXPECT_EQ(c[0].count, 10);
    EXPECT_FLOAT_EQ(c[0].y, -300);
    EXPECT_EQ(c[1].count, 4);
    EXPECT_FLOAT_EQ(c[1].x, 12.5f);
    // The type word in the script picks the type held in the value, and std::get throws if it
    // holds another one.
    EXPECT_EQ(std::get<int>(c[2].value), -20);
    EXPECT_EQ(std::get<float>(c[3].value), 0.25f);
    EXPECT_EQ(c[4].op, Op::Touch);
    // For a touch this field holds the finger's number, where drag keeps its steps and frames its
    // count.
    EXPECT_EQ(c[4].count, 1);
    EXPECT_FLOAT_EQ(c[4].y, 200.5f);
    EXPECT_FLOAT_EQ(c[5].seconds, 0.75f);
    EXPECT_EQ(c[6].op, Op::KeyBack);
    EXPECT_EQ(c[7].text, "out.json");
}

TEST(Script, SecondsRunWholeFramesThatFit) {
    struct Case {
        float seconds;
        std::optional<int> frames;
    };
    // The limit is the largest int, 2147483647. Floats of this size are 8 apart, so 71582792 is
    // the next one after 71582784; divided by the frame length it makes 2147483648 frames, one too
    // many. Negative, infinite and NaN times give no count either.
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
