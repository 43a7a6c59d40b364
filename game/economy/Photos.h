#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/components/TextMesh.h"
#include "engine/platform/DeviceCameras.h"
#include "engine/platform/TouchKeyboard.h"
#include "engine/scene/Behaviour.h"
#include "game/EngineNames.h"

namespace game {

class Outfit;
class ItemLists;
class Panels;
class Wallet;
class Stages;
class Gesture;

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

    // ---- the device-camera background
    bool KameraTexPlaying();
    void PlayKameraTex();
    void StopAndDestroyKameraTex();
    // A released "_Camera" or "_CameraReverse" entry: the live camera behind the doll.
    void ChooseCameraBackground();
    engine::Routine StartCamera();
    engine::Routine SwitchCamera();
    // The app paused or resumed: the live camera stops or plays again.
    void OnApplicationPause(bool paused);

    // ---- photos
    // The shutter: counts the photo, freezes the screen into the photo stage and, every tenth
    // photo, asks for a rating.
    void TakePhoto();
    void ITookaPicture();
    // Saves the photo once, under the next free number, and hands it to the gallery.
    engine::Routine ScreenshotEncode();
    void SaveToGallery();
    // The screen above the bottom menu's top edge, as the last frame drew it.
    engine::Texture CaptureAboveMenu();
    // Captures into the cache folder (unless already saved) and opens the post dialog.
    engine::Routine ShareToFacebook();

    // ---- the post dialog
    void showPostDialog();
    void OpenPostKeyboard();
    void WritePostDescription();
    void PollPostKeyboard();
    void PostaviText();
    // The text wrapped into the dialog's field at the largest size at which it fits.
    void ShowPostText(const std::string& text);
    // The dialog destroyed, closing its keyboard if open.
    void CloseDialog();
    void PostButtonPressed();
    void EditPostPressed();
    // The typed text wrapped to `bound` as the mesh measures it.
    std::string WrapKeyboardText(const std::string& text, engine::TextMesh& mesh, float bound);
    // The post dialog's message, called by name.
    void Poruka();

    // ---- links to the parts it works with and to the behaviour that runs its routines, set by
    // the controller that holds them all
    Outfit* outfit_ = nullptr;
    ItemLists* lists_ = nullptr;
    Panels* panels_ = nullptr;
    Wallet* wallet_ = nullptr;
    Stages* stages_ = nullptr;
    Gesture* gesture_ = nullptr;
    engine::Behaviour* host_ = nullptr;
};

}  // namespace game
