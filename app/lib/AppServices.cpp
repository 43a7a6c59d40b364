#include "app/lib/AppServices.h"

#include "app/lib/NativePlugin.h"
#include "engine/platform/Folders.h"
#include "engine/platform/curl/CurlWeb.h"
#include "engine/platform/desktop/DesktopLauncher.h"
#include "engine/platform/sqlite/SqliteStore.h"
#include "engine/platform/standin/Recorders.h"

namespace dressup {

engine::Services AppStorage(const AppOptions& options,
                            const std::function<void(const std::string&)>& log) {
    engine::Services s;
    s.persistentDataPath = engine::Folders::PersistentData(options.dataDir);
    // A data folder of its own gets a cache of its own, so players and runs side by side
    // never share one.
    const std::string cache =
        options.dataDir.empty() ? "" : s.persistentDataPath + "/" + kCacheFolder;
    try {
        s.temporaryCachePath = engine::Folders::TemporaryCache(cache);
    } catch (const std::runtime_error& e) {
        // Only sharing a photo needs it, and says so when it fails; the game plays.
        if (cache.empty())
            throw;
        log(e.what());
        s.temporaryCachePath = cache;
    }
    auto store =
        std::make_shared<engine::SqliteStore>(s.persistentDataPath + "/" + kStoreFile, log);
    // The game still plays: what it cannot save counts until it ends, and is saved once a
    // write holds.
    if (const std::optional<std::string> problem = store->WriteProblem())
        log("the data folder " + s.persistentDataPath + " cannot be written: " + *problem +
            "; the game plays, but what it saves may be lost when it ends");
    s.store = store;
    return s;
}

engine::Services AppDevices(const AppOptions& options, const Settings& settings,
                            const std::function<void(const std::string&)>& log,
                            engine::Services s) {
    s.cameras = std::make_shared<engine::PatternCameras>(options.cameras);
    s.host = std::make_shared<NativePlugin>();
    if (options.headless) {
        // Filled through the FakeWeb pointer before it goes into s.web. Settings without canned
        // replies leave it with none.
        auto web = std::make_shared<engine::FakeWeb>();
        for (const auto& [url, reply] : settings.web)
            web->Set(url, reply);
        s.web = web;
    } else {
        s.web = std::make_shared<engine::CurlWeb>();
        // Set only with a window; a headless run keeps whatever shell was passed in.
        s.shell = std::make_shared<engine::RecordingShell>(engine::DesktopLauncher(log));
    }
    return s;
}

}  // namespace dressup
