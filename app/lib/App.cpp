/*
 * Turns a command line into one run of the game and its exit code. RunApp parses first, because
 * every later choice reads the options: usage and version print and stop, headless goes to
 * RunHeadless, and anything else goes to StartWindowed. StartWindowed opens storage, adds devices,
 * builds the engine from them and only then opens a window, so a failed start is a line on stderr
 * and code 1.
 */
#include "app/lib/App.h"

#include <csignal>
#include <iostream>

#include "app/lib/AppOptions.h"
#include "app/lib/AppServices.h"
#include "app/lib/GameFactory.h"
#include "app/lib/Headless.h"
#include "app/lib/Settings.h"
#include "app/lib/WindowMain.h"

namespace dressup {

namespace {

int StartWindowed(const AppOptions& options) {
    auto log = [](const std::string& line) { std::cerr << "log: " << line << '\n'; };
    std::unique_ptr<engine::Engine> engine;
    try {
        Settings settings = Settings::Load(options.settingsFile);
        engine::Services services = AppDevices(options, settings, log, AppStorage(options, log));
        // Settings are moved from here, so AppDevices has to read them on the line before.
        engine = GameFactory(options, std::move(settings.values), log)(std::move(services));
    } catch (const std::exception& e) {
        std::cerr << "cannot start: " << e.what() << std::endl;
        return 1;
    }
    if (!options.screenGiven)
        return RunWindowed(*engine);
    return RunWindowed(*engine, options.screenWidth, options.screenHeight);
}

}  // namespace

int RunApp(int argc, char** argv) {
    // Past a file-size limit a write fails with EFBIG and is reported like any failed write,
    // instead of the signal ending the game without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    AppOptions options;
    try {
        options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "dressup: " << e.what() << "\n" << AppOptions::Usage();
        return 1;
    }
    // Tested before version, so a command line with both prints just the usage.
    if (options.help) {
        std::cout << AppOptions::Usage();
        return 0;
    }
    if (options.version) {
        std::cout << AppOptions::Version() << '\n';
        return 0;
    }
    if (options.headless)
        return RunHeadless(options, std::cout, std::cerr);
    return StartWindowed(options);
}

}  // namespace dressup
