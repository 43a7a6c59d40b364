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

// NextStage and goBack move between these by adding or subtracting one, so the values must stay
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
    // Both change together, because a hidden child with a live collider would still be hit by the
    // raycast. PhotoControls also reads the renderer's flag to learn whether a child is on.
    g.GetComponent<engine::Renderer>()->enabled = on;
    g.GetComponent<engine::BoxCollider>()->enabled = on;
}

// Onto a list entry's x and y, keeping the marker's own depth, and then riding with it.
void PutOn(Transform& marker, Transform& entry) {
    const Vector3 at = entry.position();
    marker.setPosition({at.x, at.y, marker.position().z});
    marker.SetParent(&entry);
}

}  // namespace

// With curTasna set, Posing becomes PosingTasna, so the doll needs a second clip with that ending
// for each name passed here.
void Scrolling::PlayDollClip(const char* clip) {
    std::string name = clip;
    if (curTasna)
        name += "Tasna";
    doll->GetComponent<engine::Animation>()->Play(name);
}

// The shift is relative, so the 1 from NextStage and the -1 from BackToDressing must stay paired.
// Two calls with 1 in a row would leave the camera and bar 30 along x.
void Scrolling::ShiftPoseWorld(float direction) {
    const Vector3 by = kPoseShift * direction;
    for (Transform* t : {&thisCamera->transform(), &*bottomMenu, &*button_Back_1->parent()})
        t->setPosition(t->position() + by);
}

// Leaves the current stage for the one before. Choice 0 refuses a press that ended on another
// item, though an open connection notice has closed by then; LateUpdate passes 1 for the key,
// which skips that test.
void Scrolling::goBack(int choice) {
    if (noInternetConnection->activeSelf())
        noInternetConnection->SetActive(false);
    engine::Resources::UnloadUnusedAssets();
    engine::Debug::Log("USAO I U FUNKICJU");
    if (clickedItem != releasedItem && choice == 0)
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
            // Keeps the doll from taking touches under the quit dialog. Button_Noquit in
            // ReleaseDispatch enables it again.
            dollCollider->enabled = false;
            quitScreen->transform().setPosition({0, -2, 0});
            quitScreen->SetActive(true);
            // Cancels the decrement below, so the stage stays at dressing while the dialog is up:
            // 2 + 1 - 1 = 2.
            skinIsSelected += 1;
            break;
        default:
            break;
    }
    skinIsSelected -= 1;
}

// Reverses PhotoControls: the photo controls go off, child 2 of the Next button returns, and the
// doll, whose animation was stopped, poses again.
void Scrolling::BackToPose() {
    moneyPlaceHolder->gameObject().SetActive(true);
    sacuvanaSlika = false;
    // A device-camera background was chosen; its picture runs again behind the doll.
    Transform* onEntry = selectorBg->parent().get();
    // PutOn makes the marker a child of the chosen entry, so its parent shows which background is
    // in use. The count test keeps GetChild(1) in range.
    Transform& list = bgScrollerHolder->transform();
    if (onEntry && list.childCount() > 1 &&
        (onEntry == &list.GetChild(0) || onEntry == &list.GetChild(1)) && KameraTex)
        PlayKameraTex();
    Switch(Child(button_Next_4, 3), false);
    Switch(Child(button_Next_4, 2), true);
    Switch(Child(button_MoreGames_2, 2), false);
    PlayDollClip("Posing");
    bgScrollerHolder->SetActive(true);
    camGirl->PinchMove = true;
    Input::setMultiTouchEnabled(true);
    iconHolder->gameObject().SetActive(true);
    watermark->SetActive(false);
    buyCoinsScreen->SetActive(true);
}

// Reverses NextStage and also closes the item lists and colour panels. View, pinch movement,
// multi-touch and field of view all return to their dressing values.
void Scrolling::BackToDressing() {
    camGirl->doll->transform().parent()->setPosition(camGirl->startPos);
    Transform& view = camGirl->thisCamera->transform();
    view.setRotation(Quaternion::Euler(kTilt));
    view.setPosition(camGirl->cameraStartPos);
    camGirl->PinchMove = false;
    Input::setMultiTouchEnabled(false);
    iconHolder->gameObject().SetActive(false);
    girlCamera->fieldOfView = startFOV;
    // The running camera picture is stopped before the background gets its ordinary texture below.
    if (KameraTex && KameraTexPlaying())
        StopAndDestroyKameraTex();
    ShiftPoseWorld(-1);
    Switch(Child(button_Next_4, 0), true);
    Switch(Child(button_Next_4, 2), false);
    background->setPosition({-51.5f, 1, 39.8f});
    background->setLocalScale(kBackgroundScale);
    background->setRotation(Quaternion::Euler(kTilt));
    // The dressing view always shows the fourth picture of the list.
    const std::string shown = bgScrollerHolder->transform().GetChild(3).gameObject().name();
    background->gameObject().GetComponent<engine::Renderer>()->material()->setMainTexture(
        engine::Resources::Load<engine::Texture>(shown));
    previousClicked.clear();
    // Back is hidden just below, so this button takes its spot, and the money display moves out
    // from under Back, where it would be hidden as well.
    button_MoreGames_2->setPosition(button_Back_1->position());
    moneyPlaceHolder->SetParent(&button_MoreGames_2->GetChild(0));
    button_Back_1->gameObject().SetActive(false);
    PlayDollClip("Idle");
    for (auto* h : {&hairScrollerHolder, &accScrollerHolder, &topScrollerHolder,
                    &dressScrollerHolder, &pantsScrollerHolder, &shoesScrollerHolder})
        (*h)->SetActive(false);
    selector->setPosition(selectorNeutralPosition);
    colorPickerBound->gameObject().SetActive(false);
    for (auto* p : {&colorHolder, &colorHolderTop, &colorHolderDress, &colorHolderPants,
                    &colorHolderShoes, &colorHolderAcc, &makeupHolder})
        (*p)->SetActive(false);
}

// Leaving the dressing stage rearranges the scene. From 3 to 4 just the number changes, and the
// photo controls are left to PhotoControls.
void Scrolling::NextStage() {
    click->Play();
    const int was = skinIsSelected;
    skinIsSelected += 1;
    if (was != kDressing)
        return;
    Switch(Child(button_Next_4, 0), false);
    Switch(Child(button_Next_4, 2), true);
    bgScrollerHolder->SetActive(true);
    // This is a request: moveCameraUpdate starts the move on a later LateUpdate. Slot 6 does not
    // overwrite lastPosition, so the last close framing is still remembered.
    camMove = 6;
    // Entry 3 is the picture BackToDressing puts on the background, so marker and picture agree.
    PutOn(*selectorBg, bgScrollerHolder->transform().GetChild(3));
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
    moneyPlaceHolder->SetParent(&button_Back_1->GetChild(0));
    // Right of the Back button, half the Back-to-Next gap further on.
    Transform& bar = *bottomMenu;
    Transform& more = *button_MoreGames_2;
    // The bar has already been shifted by ShiftPoseWorld. With the bar at 15 and scale 10, a child
    // scale of 2, and Back and Next 8 apart, x is 15 + 1 + 4.5 + 4 = 24.5.
    const float x = bar.position().x + more.GetChild(0).localScale().x * 0.5f +
                    bar.localScale().x * 0.45f +
                    std::fabs(button_Back_1->position().x - button_Next_4->position().x) * 0.5f;
    more.setPosition({x, bar.position().y * 1.025f, more.position().z});
}

// Stops the doll's animation and swaps in the photo controls. Either child 2 or child 1 of the
// Next button may be showing, and the renderer's flag decides which one is turned off.
void Scrolling::PhotoControls() {
    click->Play();
    doll->GetComponent<engine::Animation>()->Stop();
    GameObject& camera = Child(button_Next_4, 2);
    if (camera.GetComponent<engine::Renderer>()->enabled)
        Switch(camera, false);
    else
        Switch(Child(button_Next_4, 1), false);
    Switch(Child(button_MoreGames_2, 1), false);
    Switch(Child(button_Next_4, 3), true);
    Switch(Child(button_MoreGames_2, 2), true);
}

void Scrolling::ChooseBackground() {
    click->Play();
    if (KameraTex)
        StopAndDestroyKameraTex();
    background->setRotation(Quaternion::Euler(kTilt));
    Transform& filming = bgCamera->transform();
    filming.setPosition({58, 3.5f, 9.6f});
    filming.setRotation(Quaternion::Euler(kTilt));
    // Texture and list entry are both looked up by clickedItem, so an entry's name must equal its
    // texture's name.
    auto picture = engine::Resources::Load<engine::Texture>(clickedItem);
    background->setPosition(clickedItem == "Bg2-1" ? Vector3{58.3f, -0.5f, 39.8f}
                                                   : Vector3{60.5f, 1, 39.8f});
    background->setLocalScale(kBackgroundScale);
    background->gameObject().GetComponent<engine::Renderer>()->material()->setMainTexture(picture);
    // The entry is used without a null test, so clickedItem must name something inside the
    // background list.
    Ref<Transform> entry = bgScrollerHolder->transform().Find(clickedItem);
    selectedItem = engine::RefTo(entry->gameObject());
    PutOn(*selectorBg, *entry);
}

}  // namespace game
