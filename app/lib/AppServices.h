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

// The platform services the options ask for: the SQLite store in the data folder, the cache
// (kCacheFolder) and the stand-in cameras always; headless, web replies from the settings; with
// a window, the real web and links opened on the desktop. Throws std::runtime_error when a
// folder or the store cannot be opened.
engine::Services AppServices(const AppOptions& options, const Settings& settings,
                             const std::function<void(const std::string&)>& log);

}  // namespace dressup
