#pragma once

#include <functional>
#include <string>

#include "app/lib/AppOptions.h"
#include "app/lib/Settings.h"
#include "engine/platform/Services.h"

namespace dressup {

// The store's file in the persistent-data folder.
inline constexpr const char* kStoreFile = "prefs.sqlite";
// The temporary-cache folder in a data folder named by --data; without one, the XDG cache.
inline constexpr const char* kCacheFolder = "cache";

// What outlives a start of the game: the SQLite store in the data folder and the folders, the
// cache (kCacheFolder) included. Throws std::runtime_error when a folder or the store cannot be
// opened.
engine::Services AppStorage(const AppOptions& options,
                            const std::function<void(const std::string&)>& log);
// `onto` with the services one start of the game gets besides: the native plug-in and the
// stand-in cameras always; headless, web replies from the settings; with a window, the real
// web and links opened on the desktop.
engine::Services AppDevices(const AppOptions& options, const Settings& settings,
                            const std::function<void(const std::string&)>& log,
                            engine::Services onto = {});

}  // namespace dressup
