/*
 * Plays a script against an engine with no window and turns the outcome into an exit code.
 * RunHeadless loads the script, then builds a Driver from an engine factory, the lasting storage
 * and a maker of fresh devices, and the Driver does the rest. Log lines and errors share the err
 * stream.
 */
#include "app/lib/Headless.h"

#include <ostream>

#include "app/lib/AppServices.h"
#include "app/lib/GameFactory.h"
#include "app/lib/Settings.h"

namespace dressup {

// The size is read from the engine at each capture, not fixed when the function is made.
engine::Driver::ScreenCapture RunnerCapture() {
    return
        [](const engine::Engine& e) { return e.ReadScreen(0, 0, e.screenWidth, e.screenHeight); };
}

int RunHeadless(const AppOptions& options, std::ostream& out, std::ostream& err) {
    auto log = [&err](const std::string& line) { err << "log: " << line << '\n'; };
    // The whole script is checked before anything is opened or written.
    engine::Script script;
    try {
        script = engine::Script::Load(options.script);
    } catch (const engine::ScriptError& e) {
        err << options.script << ": " << e.what() << std::endl;
        return 2;
    } catch (const std::exception& e) {
        err << e.what() << std::endl;
        return 1;
    }
    std::unique_ptr<engine::Driver> driver;
    try {
        Settings settings = Settings::Load(options.settingsFile);
        // A restart gets new devices, as a new process would; the store and folders stay.
        auto devices = [options, settings, log] { return AppDevices(options, settings, log); };
        // GameFactory and AppStorage may run in either order; whichever throws, no driver exists
        // and the run ends with code 1.
        driver = std::make_unique<engine::Driver>(GameFactory(options, settings.values, log),
                                                  AppStorage(options, log), devices);
        driver->capture = RunnerCapture();
    } catch (const std::exception& e) {
        err << "cannot start: " << e.what() << std::endl;
        return 1;
    }
    return driver->run(script, out, err);
}

}  // namespace dressup
