#pragma once

#include <string>
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/components/BoxCollider.h"
#include "engine/components/Camera.h"
#include "game/EngineNames.h"
#include "game/wardrobe/CamGirl.h"

namespace game {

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
    // 0 and 1 dressing, 2 the pose, 3 the photo.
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

    // ---- operations
    // After a photo has been counted: every tenth photo asks for a rating until one was given.
    void OfferRating();
    // Probes the connection, then opens the url and remembers the rating.
    engine::Routine openingPage(std::string url);
    // The store page and the page that tells whether we are online; settings with defaults.
    static std::string StoreLink();
    static std::string RateProbeLink();
    // The bottom bar's back, more-games and next buttons take taps, or not.
    void SwitchStageColliders(bool on);

    // ---- links to the parts it works with, set by the controller that holds them all
    Photos* photos_ = nullptr;
};

}  // namespace game
