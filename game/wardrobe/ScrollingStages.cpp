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

constexpr int kDressing = 2, kPose = 3, kPhoto = 4;
// The pose stage's part of the world stands this far to the right along x.
constexpr Vector3 kPoseShift{15, 0, 0};
// Shared by the background and the cameras facing it, so that they stay parallel; tilting one
// alone would skew the picture.
const Vector3 kTilt{6, 0, 0};
// The negative x and y flip the picture on both axes, which amounts to half a turn.
const Vector3 kBackgroundScale{-30, -35, 3};

GameObject& Child(const Ref<Transform>& t, int i) {
    return t->GetChild(i).gameObject();
}

// A bottom-bar child shows and takes taps, or neither.
void Switch(GameObject& g, bool on) {
    // The object itself stays active; only drawing and touch are switched. The child must carry
    // both components.
    g.GetComponent<engine::Renderer>()->enabled = on;
    g.GetComponent<engine::BoxCollider>()->enabled = on;
}

// Onto a list entry's x and y, keeping the marker's own depth, and then riding with it.
void PutOn(Transform& marker, Transform& entry) {
    // The parent link also records the choice: BackToPose reads the selector's parent to learn
    // which background is in use.
    const Vector3 at = entry.position();
    marker.setPosition({at.x, at.y, marker.position().z});
    marker.SetParent(&entry);
}

}  // namespace

// Each clip passed here needs a twin for a doll with curTasna set: "Posing" then becomes
// "PosingTasna".
void Scrolling::PlayDollClip(const char* clip) {
    std::string name = clip;
    if (outfit.curTasna)
        name += "Tasna";
    outfit.doll->GetComponent<engine::Animation>()->Play(name);
}

// The shift is relative, so each call with 1 needs one with -1 to undo it: an x of 2 goes to 17
// and back to 2. The Back button moves through its parent.
void Scrolling::ShiftPoseWorld(float direction) {
    const Vector3 by = kPoseShift * direction;
    for (Transform* t :
         {&stages.thisCamera->transform(), &*stages.bottomMenu, &*stages.button_Back_1->parent()})
        t->setPosition(t->position() + by);
}

// Closes the notice and unloads assets before the finger test, so both happen even when the step
// back is refused. After the switch the stage drops by one, so each case does only its own
// clearing up.
void Scrolling::goBack(int choice) {
    if (stages.noInternetConnection->activeSelf())
        stages.noInternetConnection->SetActive(false);
    engine::Resources::UnloadUnusedAssets();
    engine::Debug::Log("USAO I U FUNKICJU");
    if (gesture.clickedItem != gesture.releasedItem && choice == 0)
        return;
    stages.button_Store_3->gameObject().SetActive(false);
    stages.click->Play();
    stages.noRotate = false;
    switch (stages.skinIsSelected) {
        case kPhoto:
            BackToPose();
            break;
        case kPose:
            BackToDressing();
            break;
        case kDressing:
            stages.dollCollider->enabled = false;
            stages.quitScreen->transform().setPosition({0, -2, 0});
            stages.quitScreen->SetActive(true);
            // Cancels the decrement below: the stage goes from 2 to 3 and back to 2, because
            // asking about quitting does not leave the dressing stage.
            stages.skinIsSelected += 1;
            break;
        default:
            break;
    }
    stages.skinIsSelected -= 1;
}

void Scrolling::BackToPose() {
    wallet.moneyPlaceHolder->gameObject().SetActive(true);
    photos.sacuvanaSlika = false;
    // A device-camera background was chosen; its picture runs again behind the doll.
    Transform* onEntry = panels.selectorBg->parent().get();
    // The first two entries stand for the device cameras. The count is tested before GetChild(1)
    // is reached, and a selector without a parent is skipped.
    Transform& list = lists.bgScrollerHolder->transform();
    if (onEntry && list.childCount() > 1 &&
        (onEntry == &list.GetChild(0) || onEntry == &list.GetChild(1)) && photos.KameraTex)
        photos.PlayKameraTex();
    // Reverses the Next-bar switches of PhotoControls: child 3 goes off and child 2 comes back.
    Switch(Child(stages.button_Next_4, 3), false);
    Switch(Child(stages.button_Next_4, 2), true);
    Switch(Child(stages.button_MoreGames_2, 2), false);
    PlayDollClip("Posing");
    lists.bgScrollerHolder->SetActive(true);
    stages.camGirl->PinchMove = true;
    Input::setMultiTouchEnabled(true);
    stages.iconHolder->gameObject().SetActive(true);
    photos.watermark->SetActive(false);
    wallet.buyCoinsScreen->SetActive(true);
}

// Takes back what NextStage set up for posing. The world shift must come before the More Games
// button is placed, because that button copies the Back button's position.
void Scrolling::BackToDressing() {
    stages.camGirl->doll->transform().parent()->setPosition(stages.camGirl->startPos);
    Transform& view = stages.camGirl->thisCamera->transform();
    view.setRotation(Quaternion::Euler(kTilt));
    view.setPosition(stages.camGirl->cameraStartPos);
    stages.camGirl->PinchMove = false;
    Input::setMultiTouchEnabled(false);
    stages.iconHolder->gameObject().SetActive(false);
    stages.girlCamera->fieldOfView = stages.startFOV;
    if (photos.KameraTex && photos.KameraTexPlaying())
        photos.StopAndDestroyKameraTex();
    ShiftPoseWorld(-1);
    Switch(Child(stages.button_Next_4, 0), true);
    Switch(Child(stages.button_Next_4, 2), false);
    stages.background->setPosition({-51.5f, 1, 39.8f});
    stages.background->setLocalScale(kBackgroundScale);
    stages.background->setRotation(Quaternion::Euler(kTilt));
    // The dressing view always shows the fourth picture of the list.
    const std::string shown = lists.bgScrollerHolder->transform().GetChild(3).gameObject().name();
    // An entry's name doubles as the name of its texture resource. ChooseBackground relies on the
    // same rule with the clicked name.
    stages.background->gameObject().GetComponent<engine::Renderer>()->material()->setMainTexture(
        engine::Resources::Load<engine::Texture>(shown));
    gesture.previousClicked.clear();
    stages.button_MoreGames_2->setPosition(stages.button_Back_1->position());
    // The Back button is about to be hidden and would hide the money display with it, so the
    // display moves to More Games first.
    wallet.moneyPlaceHolder->SetParent(&stages.button_MoreGames_2->GetChild(0));
    stages.button_Back_1->gameObject().SetActive(false);
    PlayDollClip("Idle");
    for (auto* h :
         {&lists.hairScrollerHolder, &lists.accScrollerHolder, &lists.topScrollerHolder,
          &lists.dressScrollerHolder, &lists.pantsScrollerHolder, &lists.shoesScrollerHolder})
        (*h)->SetActive(false);
    panels.selector->setPosition(panels.selectorNeutralPosition);
    panels.colorPickerBound->gameObject().SetActive(false);
    for (auto* p : {&panels.colorHolder, &panels.colorHolderTop, &panels.colorHolderDress,
                    &panels.colorHolderPants, &panels.colorHolderShoes, &panels.colorHolderAcc,
                    &panels.makeupHolder})
        (*p)->SetActive(false);
}

void Scrolling::NextStage() {
    stages.click->Play();
    // Keeps the stage as it was before the step. Only leaving dressing, 2 to 3, needs setting up
    // here; from 3 to 4 the number alone changes.
    const int was = stages.skinIsSelected;
    stages.skinIsSelected += 1;
    if (was != kDressing)
        return;
    Switch(Child(stages.button_Next_4, 0), false);
    Switch(Child(stages.button_Next_4, 2), true);
    lists.bgScrollerHolder->SetActive(true);
    // A value other than -1 hands the coming frames to moveCameraUpdate in LateUpdate.
    stages.camMove = 6;
    // The marker goes on the fourth entry, the picture BackToDressing also falls back to, so the
    // list needs at least four.
    PutOn(*panels.selectorBg, lists.bgScrollerHolder->transform().GetChild(3));
    ShiftPoseWorld(1);
    stages.dollCollider->size = {12, 19, 12};
    stages.dollCollider->center = {0, 0, 0};
    stages.background->setPosition({60.5f, 1, 39.8f});
    stages.background->setRotation(Quaternion::Euler(kTilt));
    stages.bgCamera->transform().setRotation(Quaternion::Euler(kTilt));
    PlayDollClip("Posing");
    stages.camGirl->PinchMove = true;
    Input::setMultiTouchEnabled(true);
    stages.iconHolder->gameObject().SetActive(true);
    stages.button_Back_1->gameObject().SetActive(true);
    wallet.moneyPlaceHolder->SetParent(&stages.button_Back_1->GetChild(0));
    // Right of the Back button, half the Back-to-Next gap further on.
    Transform& bar = *stages.bottomMenu;
    Transform& more = *stages.button_MoreGames_2;
    // Reads the bar after ShiftPoseWorld has moved it. With the bar at x 15 and 10 wide, a child 2
    // wide and a gap of 12, the sum is 15 + 1 + 4.5 + 6 = 26.5.
    const float x =
        bar.position().x + more.GetChild(0).localScale().x * 0.5f + bar.localScale().x * 0.45f +
        std::fabs(stages.button_Back_1->position().x - stages.button_Next_4->position().x) * 0.5f;
    more.setPosition({x, bar.position().y * 1.025f, more.position().z});
}

void Scrolling::PhotoControls() {
    stages.click->Play();
    outfit.doll->GetComponent<engine::Animation>()->Stop();
    GameObject& camera = Child(stages.button_Next_4, 2);
    // Either child 2 or child 1 of the Next bar may be the one showing. Child 2 is tried first,
    // and child 1 is switched off only when child 2 is already off.
    if (camera.GetComponent<engine::Renderer>()->enabled)
        Switch(camera, false);
    else
        Switch(Child(stages.button_Next_4, 1), false);
    Switch(Child(stages.button_MoreGames_2, 1), false);
    Switch(Child(stages.button_Next_4, 3), true);
    Switch(Child(stages.button_MoreGames_2, 2), true);
}

void Scrolling::ChooseBackground() {
    stages.click->Play();
    // The device camera's picture is ended before a still one takes its place on the background.
    if (photos.KameraTex)
        photos.StopAndDestroyKameraTex();
    stages.background->setRotation(Quaternion::Euler(kTilt));
    Transform& filming = stages.bgCamera->transform();
    filming.setPosition({58, 3.5f, 9.6f});
    filming.setRotation(Quaternion::Euler(kTilt));
    auto picture = engine::Resources::Load<engine::Texture>(gesture.clickedItem);
    // One picture has a position of its own; the others share the one NextStage uses.
    stages.background->setPosition(gesture.clickedItem == "Bg2-1" ? Vector3{58.3f, -0.5f, 39.8f}
                                                                  : Vector3{60.5f, 1, 39.8f});
    stages.background->setLocalScale(kBackgroundScale);
    stages.background->gameObject().GetComponent<engine::Renderer>()->material()->setMainTexture(
        picture);
    // Finds the entry by name, so clickedItem must name an entry of the background list.
    Ref<Transform> entry = lists.bgScrollerHolder->transform().Find(gesture.clickedItem);
    lists.selectedItem = engine::RefTo(entry->gameObject());
    PutOn(*panels.selectorBg, *entry);
}

}  // namespace game
