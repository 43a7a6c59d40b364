#include "app/lib/App.h"

#include <iostream>

#include "app/lib/AppOptions.h"
#include "app/lib/AppServices.h"
#include "app/lib/Headless.h"

namespace dressup {

namespace {

int RunWindowed(const AppOptions& options) {
    auto log = [](const std::string& line) { std::cerr << "log: " << line << '\n'; };
    try {
        Settings settings = Settings::Load(options.settingsFile);
        // Opened now so that a bad data folder or store shows before the window would.
        engine::Services services = AppServices(options, settings, log);
    } catch (const std::exception& e) {
        std::cerr << "cannot start: " << e.what() << std::endl;
        return 1;
    }
    std::cerr << "dressup: the desktop window is not built yet; run it with --headless --script "
                 "FILE\n";
    return 1;
}

}  // namespace

int RunApp(int argc, char** argv) {
    AppOptions options;
    try {
        options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "dressup: " << e.what() << "\n" << AppOptions::Usage();
        return 1;
    }
    if (options.help) {
        std::cout << AppOptions::Usage();
        return 0;
    }
    if (options.headless)
        return RunHeadless(options, std::cout, std::cerr);
    return RunWindowed(options);
}

}  // namespace dressup
