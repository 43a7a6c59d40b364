#include "app/lib/GameFactory.h"

#include <memory>

#include "app/lib/ResourceFolder.h"
#include "app/lib/Scenes.h"
#include "engine/render/SoftwareRenderer.h"

namespace dressup {

engine::Driver::EngineFactory GameFactory(const AppOptions& options,
                                          std::map<std::string, std::string> settings,
                                          std::function<void(const std::string&)> logSink) {
    // Found once, so a restart finds the same folder.
    const std::string assets = ResourceFolder(options.assetsDir);
    return [options, assets, settings = std::move(settings), logSink](engine::Services services) {
        auto e = std::make_unique<engine::Engine>(std::move(services));
        if (logSink)
            e->log.SetSink(logSink);
        e->screenWidth = options.screenWidth;
        e->screenHeight = options.screenHeight;
        e->settings = settings;
        e->resources.setRoot(assets);
        // Without a window nothing draws each frame, so a photo or a screenshot draws the
        // screen when taken, with one renderer kept for them all (its threads and buffers cost
        // more to make than a frame to draw); the window's renderer replaces this with the
        // frame it drew.
        engine::Engine* raw = e.get();
        e->readPixels = [raw, renderer = std::shared_ptr<engine::SoftwareRenderer>()](
                            int x, int y, int w, int h) mutable {
            if (!renderer)
                renderer = std::make_shared<engine::SoftwareRenderer>(*raw);
            renderer->Render();
            return engine::ReadPixels(*renderer, x, y, w, h);
        };
        RegisterScenes(*e);
        e->LoadScene(options.scene);
        return e;
    };
}

}  // namespace dressup
