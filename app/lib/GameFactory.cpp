#include "app/lib/GameFactory.h"

#include "app/lib/Scenes.h"

namespace dressup {

engine::Driver::EngineFactory GameFactory(const AppOptions& options,
                                          std::map<std::string, std::string> settings,
                                          std::function<void(const std::string&)> logSink) {
    return [options, settings = std::move(settings), logSink](engine::Services services) {
        auto e = std::make_unique<engine::Engine>(std::move(services));
        if (logSink)
            e->log.SetSink(logSink);
        e->screenWidth = options.screenWidth;
        e->screenHeight = options.screenHeight;
        e->settings = settings;
        e->resources.setRoot(DRESSUP_ASSETS_DIR);
        RegisterScenes(*e);
        e->LoadScene(options.scene);
        return e;
    };
}

}  // namespace dressup
