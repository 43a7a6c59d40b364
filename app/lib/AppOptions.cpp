/*
 * Reads the command line into an AppOptions, starting from the defaults of the struct and
 * overwriting a field for each option met. Parse walks the arguments once from left to right, so a
 * repeated option keeps its last value. Numbers go through Count, which turns bad text into a
 * UsageError naming the option. The rule that ties two options together is checked after the walk,
 * so their order does not matter.
 */
#include "app/lib/AppOptions.h"

#include <charconv>

namespace dressup {

namespace {

// from_chars stops at the first character that is not a digit, so p != end refuses "12px", while
// ec catches empty text and numbers too big for int. "-1" parses, then fails v < least.
int Count(const std::string& option, const std::string& text, int least) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || v < least)
        throw UsageError(option + " wants a whole number of at least " + std::to_string(least) +
                         ", not \"" + text + "\"");
    return v;
}

}  // namespace

const char* AppOptions::Usage() {
    return "usage: dressup [--headless --script FILE] [options]\n"
           "  --headless        run without a window, playing the script\n"
           "  --script FILE     the script to play (with --headless)\n"
           "  --data DIR        persistent-data folder (default: the XDG one)\n"
           "  --assets DIR      resources folder (default: the installed or built one)\n"
           "  --screen WxH      screen size in pixels (default 1080x1920)\n"
           "  --settings FILE   JSON settings, and canned web replies for headless runs\n"
           "  --scene N         build index of the first scene (default 0)\n"
           "  --cameras N       device cameras offered (default 2)\n"
           "  --help            this text\n";
}

AppOptions AppOptions::Parse(const std::vector<std::string>& args) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances i past the value, so the loop does not take it for an option. The next argument
        // is taken as it stands, even if it begins with dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError(a + " wants a value");
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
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
            // Splits at the first x: "800x600" gives x = 3, then "800" and "600". In "800x600x2"
            // the second part is "600x2", which Count refuses.
            size_t x = v.find('x');
            if (x == std::string::npos)
                throw UsageError("--screen wants WxH, not \"" + v + "\"");
            o.screenWidth = Count(a, v.substr(0, x), 1);
            o.screenHeight = Count(a, v.substr(x + 1), 1);
        } else {
            throw UsageError("unknown option \"" + a + "\"");
        }
    }
    // Help is exempt, so "--headless --help" prints the usage instead of failing.
    if (o.headless && o.script.empty() && !o.help)
        throw UsageError("--headless wants --script");
    return o;
}

}  // namespace dressup
