// The screen stages: 2 dressing, 3 background and pose, 4 photo taken.
#include <cmath>
#include <string>

#include "engine/components/Animation.h"
#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "game/wardrobe/Input.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

using engine::Quaternion;

namespace {

// goBack and NextStage step between these by adding or subtracting 1, so the values must stay
// consecutive.
constexpr int kDressing = 2, kPose = 3, kPhoto = 4;
// The pose stage's part of the world stands this far to the right along x.
constexpr Vector3 kPoseShift{15, 0, 0};
const Vector3 kTilt{6, 0, 0};
const Vector3 kBackgroundScale{-30, -35, 3};

GameObject& Child(const Ref<Transform>& t, int i) {
    return t->GetChild(i).gameObject();
}

// A bottom-bar child shows and takes taps, or neither.
void Switch(GameObject& g, bool on) {
    // The object stays active. PhotoControls later reads the renderer's flag to learn which button
    // was showing, so the renderer and collider must change together.
    g.GetComponent<engine::Renderer>()->enabled = on;
    g.GetComponent<engine::BoxCollider>()->enabled = on;
}

// Onto a list entry's x and y, keeping the marker's own depth, and then riding with it.
void PutOn(Transform& marker, Transform& entry) {
    // The world position is written before the marker joins the entry, so the two line up whatever
    // parent it had before.
    const Vector3 at = entry.position();
    marker.setPosition({at.x, at.y, marker.position().z});
    marker.SetParent(&entry);
}

}  // namespace

// With a curTasna set, "Posing" becomes "PosingTasna", so each clip name passed in needs a second
// clip with that ending.
void Stages::PlayDollClip(const char* clip) {
    std::string name = clip;
    if (outfit_->curTasna)
        name += "Tasna";
    outfit_->doll->GetComponent<engine::Animation>()->Play(name);
}

// The move is relative: NextStage passes 1 and BackToDressing passes -1, and the calls must pair
// up. Two forward calls in a row would leave everything 30 to the right.
void Stages::ShiftPoseWorld(float direction) {
    const Vector3 by = kPoseShift * direction;
    for (Transform* t : {&thisCamera->transform(), &*bottomMenu, &*button_Back_1->parent()})
        t->setPosition(t->position() + by);
}

// Steps one stage back, or asks about quitting from the dressing stage. With choice 0 the press
// and release must be on the same item; other values skip that test. The connection notice is
// hidden even when the tap is then rejected.
void Stages::goBack(int choice) {
    if (noInternetConnection->activeSelf())
        noInternetConnection->SetActive(false);
    engine::Resources::UnloadUnusedAssets();
    engine::Debug::Log("USAO I U FUNKICJU");
    if (gesture_->clickedItem != gesture_->releasedItem && choice == 0)
        return;
    button_Store_3->gameObject().SetActive(false);
    click->Play();
    noRotate = false;
    switch (skinIsSelected) {
        case kPhoto:
            BackToPose();
            break;
        case kPose:
            BackToDressing();
            break;
        case kDressing:
            dollCollider->enabled = false;
            quitScreen->transform().setPosition({0, -2, 0});
            quitScreen->SetActive(true);
            // Cancels the subtraction after the switch, so the stage stays at 2 while the quit
            // screen is up.
            skinIsSelected += 1;
            break;
        default:
            break;
    }
    skinIsSelected -= 1;
}

void Stages::BackToPose() {
    wallet_->moneyPlaceHolder->gameObject().SetActive(true);
    photos_->sacuvanaSlika = false;
    // A device-camera background was chosen; its picture runs again behind the doll.
    Transform* onEntry = panels_->selectorBg->parent().get();
    Transform& list = lists_->bgScrollerHolder->transform();
    // The count is checked first so that GetChild(0) and GetChild(1) exist, and a marker without a
    // parent is skipped.
    if (onEntry && list.childCount() > 1 &&
        (onEntry == &list.GetChild(0) || onEntry == &list.GetChild(1)) && photos_->KameraTex)
        photos_->PlayKameraTex();
    // Undoes the button changes of PhotoControls: the photo-stage children go off and child 2 of
    // the Next button comes back.
    Switch(Child(button_Next_4, 3), false);
    Switch(Child(button_Next_4, 2), true);
    Switch(Child(button_MoreGames_2, 2), false);
    PlayDollClip("Posing");
    lists_->bgScrollerHolder->SetActive(true);
    camGirl->PinchMove = true;
    Input::setMultiTouchEnabled(true);
    iconHolder->gameObject().SetActive(true);
    photos_->watermark->SetActive(false);
    wallet_->buyCoinsScreen->SetActive(true);
}

// Reverses NextStage. The doll and the camera return to saved start positions rather than by an
// offset, so it does not matter how far they were moved in the pose stage.
void Stages::BackToDressing() {
    camGirl->doll->transform().parent()->setPosition(camGirl->startPos);
    Transform& view = camGirl->thisCamera->transform();
    view.setRotation(Quaternion::Euler(kTilt));
    view.setPosition(camGirl->cameraStartPos);
    camGirl->PinchMove = false;
    Input::setMultiTouchEnabled(false);
    iconHolder->gameObject().SetActive(false);
    girlCamera->fieldOfView = startFOV;
    // Stops the device camera only if it exists and is running; the null test must come first.
    if (photos_->KameraTex && photos_->KameraTexPlaying())
        photos_->StopAndDestroyKameraTex();
    ShiftPoseWorld(-1);
    Switch(Child(button_Next_4, 0), true);
    Switch(Child(button_Next_4, 2), false);
    background->setPosition({-51.5f, 1, 39.8f});
    background->setLocalScale(kBackgroundScale);
    background->setRotation(Quaternion::Euler(kTilt));
    // The dressing view always shows the fourth picture of the list.
    const std::string shown = lists_->bgScrollerHolder->transform().GetChild(3).gameObject().name();
    // An entry's name doubles as its texture's resource name, so entry 3 must be an ordinary
    // picture and not one of the two camera entries.
    background->gameObject().GetComponent<engine::Renderer>()->material()->setMainTexture(
        engine::Resources::Load<engine::Texture>(shown));
    gesture_->previousClicked.clear();
    // Must follow ShiftPoseWorld(-1), which moves Back through its parent; copied earlier, the
    // position would be 15 too far right.
    button_MoreGames_2->setPosition(button_Back_1->position());
    // The money display leaves the Back button, which is hidden next and would hide its children
    // with it.
    wallet_->moneyPlaceHolder->SetParent(&button_MoreGames_2->GetChild(0));
    button_Back_1->gameObject().SetActive(false);
    PlayDollClip("Idle");
    for (auto* h :
         {&lists_->hairScrollerHolder, &lists_->accScrollerHolder, &lists_->topScrollerHolder,
          &lists_->dressScrollerHolder, &lists_->pantsScrollerHolder, &lists_->shoesScrollerHolder})
        (*h)->SetActive(false);
    panels_->selector->setPosition(panels_->selectorNeutralPosition);
    panels_->colorPickerBound->gameObject().SetActive(false);
    for (auto* p : {&panels_->colorHolder, &panels_->colorHolderTop, &panels_->colorHolderDress,
                    &panels_->colorHolderPants, &panels_->colorHolderShoes,
                    &panels_->colorHolderAcc, &panels_->makeupHolder})
        (*p)->SetActive(false);
}

// The counter goes up on every call, but the scene is rebuilt only when leaving the dressing
// stage; from 3 to 4 just the number changes.
void Stages::NextStage() {
    click->Play();
    const int was = skinIsSelected;
    skinIsSelected += 1;
    if (was != kDressing)
        return;
    Switch(Child(button_Next_4, 0), false);
    Switch(Child(button_Next_4, 2), true);
    lists_->bgScrollerHolder->SetActive(true);
    camMove = 6;
    // Entry 3 is also the picture BackToDressing shows, so the marker matches the background when
    // the stage opens.
    PutOn(*panels_->selectorBg, lists_->bgScrollerHolder->transform().GetChild(3));
    ShiftPoseWorld(1);
    dollCollider->size = {12, 19, 12};
    dollCollider->center = {0, 0, 0};
    background->setPosition({60.5f, 1, 39.8f});
    background->setRotation(Quaternion::Euler(kTilt));
    bgCamera->transform().setRotation(Quaternion::Euler(kTilt));
    PlayDollClip("Posing");
    camGirl->PinchMove = true;
    Input::setMultiTouchEnabled(true);
    iconHolder->gameObject().SetActive(true);
    button_Back_1->gameObject().SetActive(true);
    wallet_->moneyPlaceHolder->SetParent(&button_Back_1->GetChild(0));
    // Right of the Back button, half the Back-to-Next gap further on.
    Transform& bar = *bottomMenu;
    Transform& more = *button_MoreGames_2;
    // Uses the bar's position after ShiftPoseWorld(1). With the bar at 15 and scale -10, a child
    // width of 2, Back at 11.5 and Next at 18.5, x is 15 + 1 - 4.5 + 3.5 = 15, the middle of the
    // bar.
    const float x = bar.position().x + more.GetChild(0).localScale().x * 0.5f +
                    bar.localScale().x * 0.45f +
                    std::fabs(button_Back_1->position().x - button_Next_4->position().x) * 0.5f;
    more.setPosition({x, bar.position().y * 1.025f, more.position().z});
}

// Swaps the pose buttons for the photo ones and freezes the doll. It leaves skinIsSelected alone,
// and BackToPose starts the doll's clip again.
void Stages::PhotoControls() {
    click->Play();
    outfit_->doll->GetComponent<engine::Animation>()->Stop();
    GameObject& camera = Child(button_Next_4, 2);
    // Either child 2 or child 1 of the Next button may be showing, so the renderer's flag decides
    // which one to switch off.
    if (camera.GetComponent<engine::Renderer>()->enabled)
        Switch(camera, false);
    else
        Switch(Child(button_Next_4, 1), false);
    Switch(Child(button_MoreGames_2, 1), false);
    Switch(Child(button_Next_4, 3), true);
    Switch(Child(button_MoreGames_2, 2), true);
}

void Stages::ChooseBackground() {
    click->Play();
    // The device camera is released before an ordinary picture takes over, whether or not it is
    // running.
    if (photos_->KameraTex)
        photos_->StopAndDestroyKameraTex();
    background->setRotation(Quaternion::Euler(kTilt));
    Transform& filming = bgCamera->transform();
    filming.setPosition({58, 3.5f, 9.6f});
    filming.setRotation(Quaternion::Euler(kTilt));
    auto picture = engine::Resources::Load<engine::Texture>(gesture_->clickedItem);
    // This one picture sits 2.2 further left and 1.5 lower than the others.
    background->setPosition(gesture_->clickedItem == "Bg2-1" ? Vector3{58.3f, -0.5f, 39.8f}
                                                             : Vector3{60.5f, 1, 39.8f});
    background->setLocalScale(kBackgroundScale);
    background->gameObject().GetComponent<engine::Renderer>()->material()->setMainTexture(picture);
    // The result is used without a null test, so clickedItem must be the name of an entry in the
    // background list.
    Ref<Transform> entry = lists_->bgScrollerHolder->transform().Find(gesture_->clickedItem);
    lists_->selectedItem = engine::RefTo(entry->gameObject());
    PutOn(*panels_->selectorBg, *entry);
}

}  // namespace game
