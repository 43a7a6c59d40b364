#pragma once

#include <memory>
#include <string>

#include "engine/platform/AppShell.h"
#include "engine/platform/DeviceCameras.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/OfferWall.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/platform/TouchKeyboard.h"
#include "engine/platform/WebClient.h"

namespace engine {

// The platform services the engine hands to the game. Whatever is left empty gets the
// in-process stand-in.
struct Services {
    std::shared_ptr<KeyValueStore> store;
    std::shared_ptr<WebClient> web;
    std::shared_ptr<HostActivity> host;
    std::shared_ptr<DeviceCameras> cameras;
    std::shared_ptr<TouchKeyboard> keyboard;
    std::shared_ptr<AppShell> shell;
    std::shared_ptr<OfferWall> offerWall;
    std::string persistentDataPath;
    std::string temporaryCachePath;
    // The player the native services are asked about.
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;

    // Fills every empty slot with its stand-in.
    void FillStandIns();
};

}  // namespace engine
