#include "app/lib/Headless.h"

#include <ostream>

#include "app/lib/AppServices.h"
#include "app/lib/GameFactory.h"
#include "app/lib/Settings.h"
#include "engine/render/SoftwareRenderer.h"

namespace dressup {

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
        engine::Services services = AppServices(options, settings, log);
        driver = std::make_unique<engine::Driver>(
            GameFactory(options, std::move(settings.values), log), std::move(services));
        // Screenshots draw the screen as it stands when they are taken.
        driver->capture = [](const engine::Engine& e) {
            engine::SoftwareRenderer renderer(const_cast<engine::Engine&>(e));
            renderer.Render();
            return renderer.framebuffer();
        };
    } catch (const std::exception& e) {
        err << "cannot start: " << e.what() << std::endl;
        return 1;
    }
    return driver->run(script, out, err);
}

}  // namespace dressup
