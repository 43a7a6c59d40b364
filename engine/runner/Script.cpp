/*
 * Turns script text into a list of closures that play on a Driver. Parse cuts the text into lines,
 * SplitWords cuts a line into words, and ParseLine looks the first word up in kCommands, whose
 * parse function converts the arguments at once and captures them in an Action. The helpers report
 * a bad line by throwing Problem, which knows no line number; Parse catches it and throws a
 * ScriptError that does. The Driver is not touched before an Action is invoked, so a mistake in
 * the last line surfaces before the first line has run.
 */
#include "engine/runner/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>
#include <utility>

#include "engine/runner/Driver.h"

namespace engine {

namespace {

// An argument as written; a quoted "done" is text, not the keyword.
struct Word {
    std::string text;
    // Set when any part of the word was in quotes.
    bool quoted = false;
};

// Why a line is bad; turned into a ScriptError with the line's number.
struct Problem {
    std::string what;
};

std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    // Holds a value while a word is open. An open word with empty text is how "" becomes an empty
    // argument instead of vanishing.
    std::optional<Word> cur;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos)
                throw Problem{"a quote is not closed"};
            if (!cur)
                cur = Word{};
            // Quoted and bare pieces that touch form one word: ab"c d"e gives the single word abc
            // de. There is no escape, so a word cannot contain a double quote.
            cur->text += line.substr(i + 1, close - i - 1);
            cur->quoted = true;
            // Lands on the closing quote; the loop's own step then moves past it.
            i = close;
        } else if (c == '#') {
            // Outside quotes this ends the line even in the middle of a word: tap a#b taps a. The
            // word begun so far is still added after the loop.
            break;  // the rest of the line is a comment
        } else if (c == ' ' || c == '\t') {
            if (cur)
                words.push_back(std::move(*cur));
            // Moving the word out leaves the optional engaged, so without the reset the next blank
            // would add a second word.
            cur.reset();
        } else {
            if (!cur)
                cur = Word{};
            cur->text += c;
        }
    }
    if (cur)
        words.push_back(std::move(*cur));
    return words;
}

int WholeNumber(const Word& w, int least) {
    int v = 0;
    const char* end = w.text.data() + w.text.size();
    auto [p, ec] = std::from_chars(w.text.data(), end, v);
    // from_chars stops at the first character it cannot use, so 12x parses as 12 with p short of
    // the end and is refused here. An empty word, a leading plus sign and a value too big for int
    // set ec.
    if (ec != std::errc() || p != end)
        throw Problem{"\"" + w.text + "\" is not a whole number"};
    if (v < least)
        throw Problem{"\"" + w.text + "\" is below " + std::to_string(least)};
    return v;
}

float Number(const Word& w) {
    float v = 0;
    const char* end = w.text.data() + w.text.size();
    auto [p, ec] = std::from_chars(w.text.data(), end, v);
    // from_chars also accepts inf and nan, hence the extra check for a finite value.
    if (ec != std::errc() || p != end || !std::isfinite(v))
        throw Problem{"\"" + w.text + "\" is not a number"};
    return v;
}

using Event = OfferWall::Event;

// The offer-wall SDK's events, as a script names them.
const std::pair<const char*, Event> kOfferWallEvents[] = {
    {"connect-succeeded", Event::ConnectSucceeded},
    {"connect-failed", Event::ConnectFailed},
    {"points-total", Event::PointsTotal},
    {"points-total-failed", Event::PointsTotalFailed},
    {"points-spent", Event::PointsSpent},
    {"spend-failed", Event::SpendFailed},
    {"points-awarded", Event::PointsAwarded},
    {"award-failed", Event::AwardFailed},
    {"points-earned", Event::PointsEarned},
    {"full-screen-ad-fetched", Event::FullScreenAdFetched},
    {"full-screen-ad-failed", Event::FullScreenAdFailed},
    {"display-ad-fetched", Event::DisplayAdFetched},
    {"display-ad-failed", Event::DisplayAdFailed},
    {"video-ad-started", Event::VideoAdStarted},
    {"video-ad-failed", Event::VideoAdFailed},
    {"video-ad-completed", Event::VideoAdCompleted},
    {"view-opened", Event::ViewOpened},
    {"view-closed", Event::ViewClosed},
    {"offer-display-failed", Event::OfferDisplayFailed},
};

Event OfferWallEvent(const Word& w) {
    for (const auto& [name, event] : kOfferWallEvents)
        if (w.text == name)
            return event;
    throw Problem{"\"" + w.text + "\" is not an offer-wall event"};
}

using Args = std::vector<Word>;
using Action = ScriptCommand::Action;

// Lines that play the game are not run once it has quit; lines that look at it still are.
enum Reach { Plays, Looks };

// A command: its word, its arguments and what it does.
struct Command {
    const char* name;
    // Shown when the argument count is wrong.
    const char* usage;
    // Inclusive bounds, not counting the command word itself. ParseLine checks them before calling
    // parse, so the parse functions index their arguments without checking, except for the
    // optional ones.
    size_t minArgs, maxArgs;
    Reach reach;
    // Checks and converts the arguments into what the line does; throws Problem.
    Action (*parse)(const Args&);
};

// The functions in this table capture nothing, which lets them convert to the plain function
// pointer in Command. What a line needs later is captured by the Action they return, by value,
// because the words are gone by the time it runs.
const Command kCommands[] = {
    {"frames", "frames N", 1, 1, Plays,
     [](const Args& a) -> Action {
         // Converted here and not inside the returned Action, so a bad number is reported while
         // parsing. Zero is accepted.
         const int n = WholeNumber(a[0], 0);
         return [n](Driver& d, std::ostream&) { d.frames(n); };
     }},
    {"seconds", "seconds S", 1, 1, Plays,
     [](const Args& a) -> Action {
         const float s = Number(a[0]);
         if (s < 0)
             throw Problem{"the time is negative"};
         // Only tests that the count fits in an int; the Action still passes the seconds on, not
         // the frames.
         if (!FramesForSeconds(s))
             throw Problem{"\"" + a[0].text + "\" seconds are more frames than a run can count"};
         return [s](Driver& d, std::ostream&) { d.seconds(s); };
     }},
    {"tap", "tap NAME", 1, 1, Plays,
     [](const Args& a) -> Action {
         return [name = a[0].text](Driver& d, std::ostream&) { d.tap(name); };
     }},
    {"press", "press X Y", 2, 2, Plays,
     [](const Args& a) -> Action {
         const float x = Number(a[0]), y = Number(a[1]);
         return [x, y](Driver& d, std::ostream&) { d.press(x, y); };
     }},
    {"move", "move X Y", 2, 2, Plays,
     [](const Args& a) -> Action {
         const float x = Number(a[0]), y = Number(a[1]);
         return [x, y](Driver& d, std::ostream&) { d.move(x, y); };
     }},
    {"release", "release", 0, 0, Plays,
     [](const Args&) -> Action { return [](Driver& d, std::ostream&) { d.release(); }; }},
    {"drag", "drag NAME DX DY [N]", 3, 4, Plays,
     [](const Args& a) -> Action {
         const float dx = Number(a[1]), dy = Number(a[2]);
         // The 10 repeats the default of Driver::drag, so the two should change together.
         const int steps = a.size() > 3 ? WholeNumber(a[3], 1) : 10;
         return [name = a[0].text, dx, dy, steps](Driver& d, std::ostream&) {
             d.drag(name, dx, dy, steps);
         };
     }},
    {"key", "key back", 1, 1, Plays,
     [](const Args& a) -> Action {
         if (a[0].text != "back")
             throw Problem{"the only key is \"back\""};
         return [](Driver& d, std::ostream&) { d.keyBack(); };
     }},
    {"message", "message OBJECT METHOD [TEXT|int N]", 2, 4, Plays,
     [](const Args& a) -> Action {
         // Four arguments are accepted only in the number form. With three, the word int is
         // ordinary text: message A B int sends the text "int".
         if (a.size() == 4) {
             if (a[2].text != "int" || a[2].quoted)
                 throw Problem{"expected \"message OBJECT METHOD int N\""};
             // The lowest int as the bound means that no number is too small.
             const int n = WholeNumber(a[3], std::numeric_limits<int>::min());
             return [object = a[0].text, method = a[1].text, n](Driver& d, std::ostream&) {
                 d.message(object, method, n);
             };
         }
         // Stays empty when the argument is left out, which differs from "" in the script: that
         // passes a text of length zero.
         std::optional<std::string> text;
         if (a.size() > 2)
             text = a[2].text;
         return [object = a[0].text, method = a[1].text, text](Driver& d, std::ostream&) {
             d.message(object, method, text);
         };
     }},
    {"dump", "dump [FILE]", 0, 1, Looks,
     [](const Args& a) -> Action {
         // The first dump takes the snapshot, the second prints it as JSON without indentation, so
         // each snapshot takes one line of out.
         if (a.empty())
             return [](Driver& d, std::ostream& out) { out << d.dump().dump() << std::endl; };
         return [file = a[0].text](Driver& d, std::ostream&) { d.dump(file); };
     }},
    {"screenshot", "screenshot FILE", 1, 1, Looks,
     [](const Args& a) -> Action {
         return [file = a[0].text](Driver& d, std::ostream&) { d.screenshot(file); };
     }},
    {"visibility", "visibility FILE", 1, 1, Looks,
     [](const Args& a) -> Action {
         return [file = a[0].text](Driver& d, std::ostream&) { d.visibility(file); };
     }},
    {"store", "store KEY int|float|string VALUE", 3, 3, Plays,
     [](const Args& a) -> Action {
         const std::string& type = a[1].text;
         // The type word decides which alternative the variant holds, and the typed reads of
         // OverlayStore depend on it: after store k float 1, GetInt finds no int under k and
         // returns its fallback.
         KeyValueStore::Value value;
         if (type == "int")
             value = WholeNumber(a[2], std::numeric_limits<int>::min());
         else if (type == "float")
             value = Number(a[2]);
         else if (type == "string")
             value = a[2].text;
         else
             throw Problem{"the type \"" + type + "\" is not int, float or string"};
         return [key = a[0].text, value](Driver& d, std::ostream&) { d.store(key, value); };
     }},
    {"restart", "restart", 0, 0, Plays,
     [](const Args&) -> Action { return [](Driver& d, std::ostream&) { d.restart(); }; }},
    {"touch", "touch I X Y", 3, 3, Plays,
     [](const Args& a) -> Action {
         const int finger = WholeNumber(a[0], 0);
         const float x = Number(a[1]), y = Number(a[2]);
         return [finger, x, y](Driver& d, std::ostream&) { d.touch(finger, x, y); };
     }},
    {"untouch", "untouch I", 1, 1, Plays,
     [](const Args& a) -> Action {
         return [finger = WholeNumber(a[0], 0)](Driver& d, std::ostream&) { d.untouch(finger); };
     }},
    {"keyboard", "keyboard TEXT|done|cancel", 1, 1, Plays,
     [](const Args& a) -> Action {
         // A quoted "done" or "cancel" is typed.
         if (a[0].text == "done" && !a[0].quoted)
             return [](Driver& d, std::ostream&) { d.keyboardDone(); };
         // Tests the quoted flag, so keyboard cancel dismisses the keyboard while keyboard
         // "cancel" types the word.
         if (a[0].text == "cancel" && !a[0].quoted)
             return [](Driver& d, std::ostream&) { d.keyboardCancel(); };
         return [text = a[0].text](Driver& d, std::ostream&) { d.keyboard(text); };
     }},
    {"pause", "pause", 0, 0, Plays,
     [](const Args&) -> Action { return [](Driver& d, std::ostream&) { d.pause(); }; }},
    {"resume", "resume", 0, 0, Plays,
     [](const Args&) -> Action { return [](Driver& d, std::ostream&) { d.resume(); }; }},
    {"offerwall", "offerwall EVENT [N]", 1, 2, Plays,
     [](const Args& a) -> Action {
         const Event event = OfferWallEvent(a[0]);
         // Left out, the number is 0; negative numbers are accepted.
         const int n = a.size() > 1 ? WholeNumber(a[1], std::numeric_limits<int>::min()) : 0;
         return [event, n](Driver& d, std::ostream&) { d.offerWall(event, n); };
     }},
};

// Needs at least one word. Fills in run and looksOnly; Parse adds the line number and the source
// text.
ScriptCommand ParseLine(const std::vector<Word>& words) {
    const std::string& verb = words[0].text;
    for (const Command& command : kCommands) {
        if (verb != command.name)
            continue;
        Args args(words.begin() + 1, words.end());
        if (args.size() < command.minArgs || args.size() > command.maxArgs)
            throw Problem{std::string("expected \"") + command.usage + "\""};
        ScriptCommand c;
        c.run = command.parse(args);
        c.looksOnly = command.reach == Looks;
        return c;
    }
    throw Problem{"unknown command \"" + verb + "\""};
}

}  // namespace

std::optional<int> FramesForSeconds(float seconds) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused along
    // with negative values.
    if (!(seconds >= 0) || !std::isfinite(seconds))
        return std::nullopt;
    // Whole frames, so the count does not hang on float rounding of the running time.
    const double frames = std::ceil(static_cast<double>(seconds) / kScriptFrameSeconds - 1e-4);
    // The 1e-4 taken off above keeps a quotient a hair over a whole number from costing an extra
    // frame: 0.1 s gives about 3 and runs 3 frames, 0.05 s gives about 1.5 and runs 2. The range
    // is tested before the cast, since converting a double that does not fit in an int is
    // undefined.
    if (frames > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(std::max(frames, 0.0));
}

ScriptError::ScriptError(int l, const std::string& source, const std::string& problem)
    : std::runtime_error("line " + std::to_string(l) + ": " + source + ": " + problem), line(l) {}

Script Script::Parse(std::string_view source) {
    Script script;
    int number = 0;
    size_t start = 0;
    // With <=, a text ending in a newline gets one last empty line, which is skipped. Without a
    // final newline, start becomes size + 1 and the loop ends.
    while (start <= source.size()) {
        size_t end = source.find('\n', start);
        if (end == std::string_view::npos)
            end = source.size();
        std::string_view raw = source.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the numbers match those an editor
        // shows.
        ++number;
        // Drops the carriage return of a Windows line end. It must go before the trimming below,
        // which strips only blanks and tabs and would leave it in the last word.
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        size_t first = raw.find_first_not_of(" \t");
        if (first == std::string_view::npos || raw[first] == '#')
            continue;
        std::string text(raw.substr(first, raw.find_last_not_of(" \t") - first + 1));
        try {
            std::vector<Word> words = SplitWords(text);
            if (words.empty())
                continue;
            ScriptCommand c = ParseLine(words);
            c.line = number;
            c.source = text;
            script.commands_.push_back(std::move(c));
        } catch (const Problem& p) {
            // The first bad line ends the parsing, and the commands gathered so far are dropped
            // with the local script.
            throw ScriptError(number, text, p.what);
        }
    }
    return script;
}

Script Script::Load(const std::string& path) {
    // A folder opens as a file here but reads as nothing, which would run as an empty script.
    std::error_code ec;
    // The overload with an error code does not throw, so a path that does not exist falls through
    // to the open check below.
    if (std::filesystem::is_directory(path, ec))
        throw std::runtime_error("cannot read the script \"" + path + "\": it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read the script \"" + path + "\"");
    std::stringstream buf;
    // An empty file inserts no characters, which marks buf as failed but not in, so it gives a
    // script without commands and no error.
    buf << in.rdbuf();
    if (in.bad())
        throw std::runtime_error("cannot read the script \"" + path + "\"");
    return Parse(buf.str());
}

}  // namespace engine
