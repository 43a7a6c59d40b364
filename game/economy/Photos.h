#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/platform/DeviceCameras.h"
#include "engine/platform/TouchKeyboard.h"
#include "game/EngineNames.h"

namespace game {

// Photos of the posed doll: the shutter, saved and shared pictures, the post dialog and the
// device-camera background.
class Photos {
  public:
    Ref<engine::AudioSource> shutter;
    // The post-dialog template.
    Ref<GameObject> postHolder;
    // Looked up at scene start.
    Ref<GameObject> watermark;

    int countScreenshot = 0;
    bool sacuvanaSlika = false;
    int N0Clicks = 0;
    std::shared_ptr<engine::DeviceCamera> KameraTex;  // the live camera picture
    std::vector<engine::DeviceCameras::Device> devices;
    int red_brojKamere = 0;
    std::string deviceName;
    bool aktivnaKameraPriSpustanju = false;
    std::shared_ptr<engine::TouchKeyboardSession> keyBoard;
    std::string keyboardText;
    bool openKeyboard = false;
    Ref<GameObject> postText;
};

}  // namespace game
