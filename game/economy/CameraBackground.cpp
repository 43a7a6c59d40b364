/*
 * Shows a device camera's live picture on the quad behind the doll. Choosing an entry starts
 * StartCamera or SwitchCamera, which release a playing camera, open another, put its texture on
 * the quad, start Feed to refresh it each frame and fit the quad once a real frame has come.
 * KameraTex is the shared state: Feed runs only while its camera is the one held there, so
 * replacing or clearing it ends the old feed. Pausing the application releases the camera, and
 * resuming starts one again.
 */
#include <memory>
#include <string>

#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "game/wardrobe/Scrolling.h"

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
    // The weak reference lets the camera go once its owners drop it. The comparison below covers
    // the other case, where some routine still holds a camera that has been replaced.
    while (auto cam = weak.lock()) {
        if (cam != *current)
            co_return;
        cam->Refresh();
        // The local reference must go before the wait, or this suspended routine would itself keep
        // the camera alive until the next frame.
        cam.reset();
        co_await engine::NextFrame{};
    }
}

}  // namespace

void Scrolling::ChooseCameraBackground() {
    click->Play();
    bgCamera->transform().setPosition({58, 3.5f, 9.6f});
    bgCamera->transform().setRotation(engine::Quaternion::identity());
    Ref<GameObject> entry = engine::Find(clickedItem);
    Transform& marker = *selectorBg;
    const Vector3 at = entry->transform().position();
    marker.setPosition({at.x, at.y, marker.position().z});
    marker.SetParent(&entry->transform());
    selectedItem = entry;
    if (clickedItem == "_Camera")
        StartCoroutine(StartCamera(), "StartCamera");
    else if (clickedItem == "_CameraReverse")
        StartCoroutine(SwitchCamera(), "SwitchCamera");
}

// Covers the whole view with the picture, keeping its proportions; the quad is turned a
// quarter, so its x scale runs up the screen. A mirrored camera gets its y scale negated.
static void FitQuad(Scrolling& s, const engine::Texture& picture, bool mirrored) {
    const Vector3 p0 = s.bgCamera->ViewportToWorldPoint({0, 0, 10});
    const Vector3 p1 = s.bgCamera->ViewportToWorldPoint({1, 1, 10});
    Transform& quad = *s.background;
    quad.setRotation(engine::Quaternion::identity());
    const float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
    float sx = 0, sy = 0;
    // Turned, the picture is h wide and w high. Take a view 6 wide and 10 high, aspect 0.6. A
    // 1280x720 picture gives 0.5625, so the width is matched: sy = 6, sx = 10.67, which covers 10.
    // A 640x480 one gives 0.75, so the height is matched: sx = 10, sy = 7.5, which covers 6.
    if (h / w < s.thisCamera->aspect()) {
        sy = p1.x - p0.x;
        sx = sy * w / h;
    } else {
        sx = p1.y - p0.y;
        sy = sx * h / w;
    }
    if (mirrored)
        sy = -sy;
    quad.setLocalScale({sx, sy, 20});
    const Vector3 cam = s.bgCamera->transform().position();
    quad.setPosition({cam.x, cam.y, 29.6f});
    // The two angles lie half a turn apart, which reverses both axes; the negated y scale undoes
    // one of them, so a mirrored picture differs only along its x axis.
    quad.setEulerAngles({0, 0, mirrored ? 270.0f : 90.0f});
}

engine::Routine Scrolling::StartCamera() {
    if (KameraTexPlaying())
        StopAndDestroyKameraTex();
    engine::Resources::UnloadUnusedAssets();
    // With an empty list no device is chosen here, and Open receives deviceName as it stands.
    if (!devices.empty()) {
        // The entry is dimmed when the device is missing; a stale list must not read past it.
        if (red_brojKamere < 0 || static_cast<size_t>(red_brojKamere) >= devices.size())
            co_return;
        deviceName = devices[static_cast<size_t>(red_brojKamere)].name;
    }
    Engine& engine = Engine::current();
    auto cam = engine.services.cameras->Open(deviceName, engine::Screen::width(),
                                             engine::Screen::height(), kFramesPerSecond);
    KameraTex = cam;
    cam->Play();
    QuadMaterial(*background).setMainTexture(cam->texture());
    // Feed gets the member's address, not its value, so it notices later replacements.
    StartCoroutine(Feed(cam, &KameraTex), "CameraFeed");
    while (cam->texture()->height < kFirstFrameHeight) {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    }
    FitQuad(*this, *cam->texture(), false);
    engine::Resources::UnloadUnusedAssets();
    co_await engine::NextFrame{};
}

engine::Routine Scrolling::SwitchCamera() {
    if (KameraTexPlaying())
        StopAndDestroyKameraTex();
    const int number = red_brojKamere + 1;
    if (number < 0 || static_cast<size_t>(number) >= devices.size())
        co_return;
    deviceName = devices[static_cast<size_t>(number)].name;
    Engine& engine = Engine::current();
    auto cam = engine.services.cameras->Open(deviceName, engine::Screen::width(),
                                             engine::Screen::height(), kFramesPerSecond);
    KameraTex = cam;
    QuadMaterial(*background).setMainTexture(cam->texture());
    cam->Play();
    StartCoroutine(Feed(cam, &KameraTex), "CameraFeed");
    // FitQuad takes its proportions from the texture size, so it has to wait for a real frame.
    while (cam->texture()->height < kFirstFrameHeight) {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    }
    FitQuad(*this, *cam->texture(), true);
    engine::Resources::UnloadUnusedAssets();
    co_await engine::NextFrame{};
}

bool Scrolling::KameraTexPlaying() {
    return KameraTex && KameraTex->isPlaying();
}

void Scrolling::PlayKameraTex() {
    if (KameraTex)
        KameraTex->Play();
}

void Scrolling::StopAndDestroyKameraTex() {
    if (!KameraTex)
        return;
    KameraTex->Stop();
    engine::Material& m = QuadMaterial(*background);
    // Another background may have been put on the quad since; only the camera's own picture is
    // cleared.
    if (m.mainTexture() == KameraTex->texture())
        m.setMainTexture(nullptr);
    KameraTex.reset();
}

void Scrolling::OnApplicationPause(bool paused) {
    if (paused) {
        if (KameraTexPlaying()) {
            StopAndDestroyKameraTex();
            aktivnaKameraPriSpustanju = true;
        }
        return;
    }
    // The flag is set only when pausing stopped a playing camera, so resuming does not open one
    // that was off.
    if (!aktivnaKameraPriSpustanju)
        return;
    if (devices.size() < 2)
        StartCoroutine(StartCamera(), "StartCamera");
    else
        StartCoroutine(SwitchCamera(), "SwitchCamera");
    aktivnaKameraPriSpustanju = false;
}

}  // namespace game
