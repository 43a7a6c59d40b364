#pragma once

#include <string>
#include <vector>

#include "engine/base/Routine.h"
#include "engine/components/AudioSource.h"
#include "engine/components/BoxCollider.h"
#include "engine/components/Camera.h"
#include "engine/scene/Behaviour.h"
#include "game/EngineNames.h"
#include "game/wardrobe/CamGirl.h"

namespace game {

class Outfit;
class ItemLists;
class Panels;
class Wallet;
class Gesture;
class Photos;

// The screen's stages (dressing, pose, photo), the cameras and their moves, the bars and
// buttons, the doll collider and the dialogs over them.
class Stages {
  public:
    Ref<engine::Camera> thisCamera;
    Ref<CamGirl> camGirl;
    Ref<engine::Camera> girlCamera;
    Ref<engine::Camera> bgCamera;
    Ref<GameObject> bottomHolder;
    Ref<Transform> bottomMenu, sideMenu, background;
    Ref<Transform> button_Back_1, button_MoreGames_2, button_Store_3, button_Next_4;
    Ref<Transform> button_HairAndMakeup, button_Skin, button_Top, button_Dress, button_Pants,
        button_Shoes, button_Accessories;
    Ref<Transform> iconHolder;
    Ref<engine::AudioSource> click;
    bool noRotate = false;
    // The stage shown: 2 dressing, 3 background and pose, 4 the photo taken.
    int skinIsSelected = 0;

    // Looked up at scene start.
    Ref<GameObject> rateHolder, quitScreen, noInternetConnection;

    std::vector<Vector3> camPositions;
    int camMove = -1;
    int lastPosition = 0;
    Vector3 curCamPos;
    float startFOV = 0;
    bool zoomedOutOnClick = false;
    Ref<engine::BoxCollider> dollCollider;
    Vector3 lastColliderSize, lastColliderCenter, lastColliderSize2, lastColliderCenter2;

    // Name of the last played camera animation; empty for none. Nothing sets it yet, so the
    // zoom-out changes nothing.
    std::string lastPlayedAnimation;
    std::vector<Vector3> bottomMenuPos = std::vector<Vector3>(2);

    // ---- the rate dialog
    // After a photo has been counted: every tenth photo asks for a rating until one was given.
    void OfferRating();
    // The rate dialog closes; a yes opens the store page.
    void AnswerRating(bool rate);
    // Probes the connection, then opens the url and remembers the rating.
    engine::Routine openingPage(std::string url);
    // The store page and the page that tells whether we are online; settings with defaults.
    static std::string StoreLink();
    static std::string RateProbeLink();
    // The bottom bar's back, more-games and next buttons take taps, or not.
    void SwitchStageColliders(bool on);

    // ---- camera moves
    // Starts the camera move `camMove` asks for, stopping the one under way.
    void moveCameraUpdate();
    // Glides the doll-view camera to a slot's framing; started by name so a new request can
    // stop it.
    engine::Routine moveCamera(int slot);
    // The doll view zoomed out, or back to the framing it had.
    void ZoomToggle();
    // Gives the doll collider a size centred on the doll; `remember` keeps it for the normal
    // view.
    void SetDollCollider(const Vector3& size, bool remember);

    // ---- stages
    // One step back: the photo to the pose, the pose to dressing, dressing to the quit
    // dialog. The Back key passes 1, the Back button 0.
    void goBack(int choice);
    // Dressing to background and pose; a later stage only counts up.
    void NextStage();
    // The photo bar's store button swaps the pose controls for the saving ones.
    void PhotoControls();
    // A background entry: the picture behind the doll.
    void ChooseBackground();

    // ---- scene controls and animation events
    void PokreniZvezdice();
    void ReturnToExit();
    void checkCounter();
    void StopAllButtonRotateAnimations();
    void ZoomOutAnimations();
    engine::Routine moveBottomMenu(int index);
    engine::Routine DelayParticles();

  private:
    void BackToPose();
    void BackToDressing();
    // Plays the doll's clip, its bag variant while a bag is worn.
    void PlayDollClip(const char* clip);
    // Moves the interface camera, the bottom bar and its buttons into or out of the pose stage.
    void ShiftPoseWorld(float direction);

  public:
    // ---- links to the parts it works with and to the behaviour that runs its routines, set by
    // the controller that holds them all
    Outfit* outfit_ = nullptr;
    ItemLists* lists_ = nullptr;
    Panels* panels_ = nullptr;
    Wallet* wallet_ = nullptr;
    Photos* photos_ = nullptr;
    Gesture* gesture_ = nullptr;
    engine::Behaviour* host_ = nullptr;
};

}  // namespace game
