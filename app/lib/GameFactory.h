#pragma once

#include <map>
#include <string>

#include "app/lib/AppOptions.h"
#include "engine/runner/Driver.h"

namespace dressup {

// Makes the game's engine the way the options ask: screen size, settings, every scene
// registered and the first one requested; its log goes to logSink too when one is given.
// Throws std::runtime_error when there is no resources folder (ResourceFolder).
engine::Driver::EngineFactory GameFactory(const AppOptions& options,
                                          std::map<std::string, std::string> settings,
                                          std::function<void(const std::string&)> logSink = {});

}  // namespace dressup
