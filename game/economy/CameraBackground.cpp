/*
 * Shows a live device camera picture behind the doll. Choosing a camera entry opens a device
 * through StartCamera or SwitchCamera; both put its texture on the background quad, let Feed
 * refresh it, and scale the quad with FitQuad once a real frame has come. KameraTex holds the
 * camera in use and ties the routines together: Feed ends when it changes, and both openers first
 * stop a camera that is playing. A pause drops the camera and leaves a flag by which the resume
 * opens one again.
 */
#include <memory>
#include <string>

#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "game/catalog/ItemLists.h"
#include "game/economy/Photos.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Gesture.h"
#include "game/wardrobe/Stages.h"

namespace game {

using engine::Engine;

namespace {

constexpr int kFramesPerSecond = 30;
// Below this height the device has not delivered a frame yet.
constexpr int kFirstFrameHeight = 50;

engine::Material& QuadMaterial(Transform& quad) {
    return *quad.gameObject().GetComponent<engine::Renderer>()->material();
}

// Paints the camera's picture every frame for as long as it is the one behind the doll.
engine::Routine Feed(std::weak_ptr<engine::DeviceCamera> weak,
                     const std::shared_ptr<engine::DeviceCamera>* current) {
    while (auto cam = weak.lock()) {
        // The weak pointer alone would not end the feed in time, as an opener still waiting for
        // its first frame also holds the camera. `current` points at the KameraTex member itself,
        // so a replaced or cleared camera is noticed here.
        if (cam != *current)
            co_return;
        cam->Refresh();
        // Released before the wait, or the suspended routine would keep a dropped camera alive.
        cam.reset();
        co_await engine::NextFrame{};
    }
}

}  // namespace

void Photos::ChooseCameraBackground() {
    stages_->click->Play();
    stages_->bgCamera->transform().setPosition({58, 3.5f, 9.6f});
    stages_->bgCamera->transform().setRotation(engine::Quaternion::identity());
    Ref<GameObject> entry = engine::Find(gesture_->clickedItem);
    Transform& marker = *panels_->selectorBg;
    const Vector3 at = entry->transform().position();
    marker.setPosition({at.x, at.y, marker.position().z});
    marker.SetParent(&entry->transform());
    lists_->selectedItem = entry;
    // An entry of another name is still marked and selected, but starts no camera.
    if (gesture_->clickedItem == "_Camera")
        host_->StartCoroutine(StartCamera(), "StartCamera");
    else if (gesture_->clickedItem == "_CameraReverse")
        host_->StartCoroutine(SwitchCamera(), "SwitchCamera");
}

// Covers the whole view with the picture, keeping its proportions; the quad is turned a
// quarter, so its x scale runs up the screen. A mirrored camera gets its y scale negated.
static void FitQuad(Photos& s, const engine::Texture& picture, bool mirrored) {
    const Vector3 p0 = s.stages_->bgCamera->ViewportToWorldPoint({0, 0, 10});
    const Vector3 p1 = s.stages_->bgCamera->ViewportToWorldPoint({1, 1, 10});
    Transform& quad = *s.stages_->background;
    quad.setRotation(engine::Quaternion::identity());
    const float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
    float sx = 0, sy = 0;
    // The picture's height lies across the screen, so h / w is compared with the view's aspect. A
    // 640x480 picture gives 0.75; in a view 9 wide and 16 high (0.5625) sx becomes 16 and sy 12,
    // which covers the 9 and overhangs at the sides.
    if (h / w < s.stages_->thisCamera->aspect()) {
        sy = p1.x - p0.x;
        sx = sy * w / h;
    } else {
        sx = p1.y - p0.y;
        sy = sx * h / w;
    }
    if (mirrored)
        sy = -sy;
    quad.setLocalScale({sx, sy, 20});
    const Vector3 cam = s.stages_->bgCamera->transform().position();
    quad.setPosition({cam.x, cam.y, 29.6f});
    // At 270 degrees the x axis points down instead of up, while the negated y scale keeps the y
    // axis pointing the same way as at 90, so only top and bottom change places.
    quad.setEulerAngles({0, 0, mirrored ? 270.0f : 90.0f});
}

engine::Routine Photos::StartCamera() {
    if (KameraTexPlaying())
        StopAndDestroyKameraTex();
    engine::Resources::UnloadUnusedAssets();
    // With an empty device list, deviceName is opened as it stands.
    if (!devices.empty()) {
        // The entry is dimmed when the device is missing; a stale list must not read past it.
        if (red_brojKamere < 0 || static_cast<size_t>(red_brojKamere) >= devices.size())
            co_return;
        deviceName = devices[static_cast<size_t>(red_brojKamere)].name;
    }
    Engine& engine = Engine::current();
    auto cam = engine.services.cameras->Open(deviceName, engine::Screen::width(),
                                             engine::Screen::height(), kFramesPerSecond);
    // Set before the feed starts, because Feed quits as soon as its camera is not this one.
    KameraTex = cam;
    cam->Play();
    QuadMaterial(*stages_->background).setMainTexture(cam->texture());
    host_->StartCoroutine(Feed(cam, &KameraTex), "CameraFeed");
    while (cam->texture()->height < kFirstFrameHeight) {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    }
    // Fitted only after the wait, since the scale comes from the size of a delivered frame.
    FitQuad(*this, *cam->texture(), false);
    engine::Resources::UnloadUnusedAssets();
    co_await engine::NextFrame{};
}

engine::Routine Photos::SwitchCamera() {
    if (KameraTexPlaying())
        StopAndDestroyKameraTex();
    // Opens the device that follows the one StartCamera would take.
    const int number = red_brojKamere + 1;
    if (number < 0 || static_cast<size_t>(number) >= devices.size())
        co_return;
    deviceName = devices[static_cast<size_t>(number)].name;
    Engine& engine = Engine::current();
    auto cam = engine.services.cameras->Open(deviceName, engine::Screen::width(),
                                             engine::Screen::height(), kFramesPerSecond);
    KameraTex = cam;
    QuadMaterial(*stages_->background).setMainTexture(cam->texture());
    cam->Play();
    host_->StartCoroutine(Feed(cam, &KameraTex), "CameraFeed");
    while (cam->texture()->height < kFirstFrameHeight) {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    }
    FitQuad(*this, *cam->texture(), true);
    engine::Resources::UnloadUnusedAssets();
    co_await engine::NextFrame{};
}

bool Photos::KameraTexPlaying() {
    return KameraTex && KameraTex->isPlaying();
}

void Photos::PlayKameraTex() {
    if (KameraTex)
        KameraTex->Play();
}

void Photos::StopAndDestroyKameraTex() {
    if (!KameraTex)
        return;
    KameraTex->Stop();
    engine::Material& m = QuadMaterial(*stages_->background);
    // A picture that has since replaced the camera's on the quad is left in place.
    if (m.mainTexture() == KameraTex->texture())
        m.setMainTexture(nullptr);
    KameraTex.reset();
}

void Photos::OnApplicationPause(bool paused) {
    if (paused) {
        if (KameraTexPlaying()) {
            StopAndDestroyKameraTex();
            // Stays set through repeated pauses until a resume uses it up.
            aktivnaKameraPriSpustanju = true;
        }
        return;
    }
    if (!aktivnaKameraPriSpustanju)
        return;
    if (devices.size() < 2)
        host_->StartCoroutine(StartCamera(), "StartCamera");
    else
        host_->StartCoroutine(SwitchCamera(), "SwitchCamera");
    aktivnaKameraPriSpustanju = false;
}

}  // namespace game
