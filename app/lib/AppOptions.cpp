/*
 * Reads the command line into an AppOptions, or throws UsageError with a text meant for the
 * player. Parse walks the arguments once, letting an option that needs a value consume the next
 * argument, and checks how options combine only after the walk, so their order does not matter.
 * Numbers go through Count, which sets one strict form for all of them. A repeated option keeps
 * its last value.
 */
#include "app/lib/AppOptions.h"

#include <charconv>

namespace dressup {

namespace {

int Count(const std::string& option, const std::string& text, int least) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // All three tests are needed: ec catches "abc", an empty text and a number too big for int; p
    // short of end catches "12px", where from_chars stops happily after 12; the last refuses "-1"
    // when least is 0. A leading blank or plus sign is refused too.
    if (ec != std::errc() || p != end || v < least)
        throw UsageError(option + " wants a whole number of at least " + std::to_string(least) +
                         ", not \"" + text + "\"");
    return v;
}

}  // namespace

const char* AppOptions::Usage() {
    return "usage: dressup [options]                          the game in a window\n"
           "       dressup --headless --script FILE [options] a script played without one\n"
           "  --headless        run without a window, playing the script\n"
           "  --script FILE     the script to play (headless only)\n"
           "  --data DIR        persistent-data folder, the save (default: "
           "$XDG_DATA_HOME/dressup)\n"
           "  --assets DIR      resources folder (default: the installed or built one)\n"
           "  --screen WxH      headless: the screen in pixels (default 1080x1920);\n"
           "                    window: its first size (default 540x960)\n"
           "  --settings FILE   JSON settings; headless, also canned web replies\n"
           "  --scene N         build index of the first scene (default 0)\n"
           "  --cameras N       device cameras offered (default 2)\n"
           "  --version         the version\n"
           "  --help            this text\n"
           "In the window: F11 toggles fullscreen, Escape is the Back key, the left button a\n"
           "finger; the wheel scrolls a list, and on the pose stage it pinches to zoom.\n";
}

std::string AppOptions::Version() {
    return std::string("dressup ") + DRESSUP_VERSION;
}

AppOptions AppOptions::Parse(const std::vector<std::string>& args) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances i past the value, so the loop does not read it as an option. Each branch may
        // call it just once per value. The reference a was bound before the step, so messages
        // still name the option and not its value.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError(a + " wants a value");
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--script") {
            o.script = value();
        } else if (a == "--data") {
            o.dataDir = value();
        } else if (a == "--assets") {
            o.assetsDir = value();
        } else if (a == "--settings") {
            o.settingsFile = value();
        } else if (a == "--scene") {
            o.scene = Count(a, value(), 0);
        } else if (a == "--cameras") {
            o.cameras = Count(a, value(), 0);
        } else if (a == "--screen") {
            const std::string& v = value();
            // Splits at the first x: "540x960" gives x = 3, then "540" and "960". In "540x960x2"
            // the second part is "960x2", which Count refuses, as it does the empty half of
            // "540x".
            size_t x = v.find('x');
            if (x == std::string::npos)
                throw UsageError("--screen wants WxH, not \"" + v + "\"");
            o.screenWidth = Count(a, v.substr(0, x), 1);
            o.screenHeight = Count(a, v.substr(x + 1), 1);
            o.screenGiven = true;
        } else {
            throw UsageError("unknown option \"" + a + "\"");
        }
    }
    // Leaves before the checks on combinations, so "--headless --help" prints the usage without
    // asking for a script. An unknown option beside --help has already thrown in the loop.
    if (o.help || o.version)
        return o;
    if (o.headless && o.script.empty())
        throw UsageError("--headless wants --script");
    // A window is played by hand: a script it would ignore is a mistake worth saying.
    if (!o.headless && !o.script.empty())
        throw UsageError("--script plays only with --headless");
    return o;
}

}  // namespace dressup
