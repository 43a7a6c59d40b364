// Camera moves of the doll view: a slot's framing glided to, and the zoom-out.
#include <optional>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

using engine::Quaternion;

namespace {

// Slots of the whole-body framings; un-zooming goes back to the last framing that is not one.
bool KeepsLastPosition(int slot) {
    return slot == 6 || slot == 7 || slot == 13;
}

std::string VectorText(const Vector3& v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

}  // namespace

void Stages::moveCameraUpdate() {
    if (camMove >= 0 && camMove <= 13) {
        // The running move stops where it stands and the new one starts from there.
        host_->StopCoroutine("moveCamera");
        host_->StartCoroutine("moveCamera", camMove);
        if (!KeepsLastPosition(camMove))
            lastPosition = camMove;
    }
    camMove = -1;
}

engine::Routine Stages::moveCamera(int slot) {
    float blend = 0;
    float progress = 0;
    do {
        // With the accessory strip open the bracelet and bag views turn the doll sideways and
        // the head view turns it to face front; a turn makes the move slower.
        const bool strip = lists_->accScrollerHolder->activeSelf();
        std::optional<float> turn;
        if (strip && (slot == 9 || slot == 11))
            turn = -105.0f;
        else if (strip && slot == 8)
            turn = 0.0f;
        if (turn) {
            Transform& d = outfit_->doll->transform();
            const Quaternion target = Quaternion::Euler(0, *turn, 0);
            // Both sides read back in [0, 360), so a doll at 359 is not near a target of 0.
            if ((target.eulerAngles() - d.eulerAngles()).sqrMagnitude() < 5)
                d.setRotation(target);
            d.setRotation(Quaternion::Lerp(d.rotation(), target, progress));
            progress += 0.02f;
        } else {
            progress += 0.09f;
        }
        // Each frame a growing share of what is left, so the camera eases in.
        Transform& cam = camGirl->transform();
        cam.setPosition(Vector3::Lerp(cam.position(), camPositions.at(slot), blend));
        blend += 0.09f;
        co_await engine::NextFrame{};
    } while (progress < 1);
    curCamPos = camPositions.at(slot);
    camGirl->transform().setPosition(curCamPos);
}

void Stages::ZoomToggle() {
    if (zoomedOutOnClick) {
        zoomedOutOnClick = false;
        camGirl->thisCamera->transform().setPosition(curCamPos);
        camMove = lastPosition;
        const bool panel = panels_->colorPickerBound->gameObject().activeSelf();
        dollCollider->size = panel ? lastColliderSize2 : lastColliderSize;
        dollCollider->center = panel ? lastColliderCenter2 : lastColliderCenter;
    } else if (camGirl->transform().position() != camPositions.at(6)) {
        zoomedOutOnClick = true;
        // Beside an open panel the zoomed-out view stands further aside.
        if (panels_->colorPickerBound->gameObject().activeSelf() ||
            lists_->accScrollerHolder->activeSelf()) {
            engine::Debug::Log("Uleteo kad ukljuceno sada");
            camMove = kZoomedOpenSlot;
            dollCollider->size = {6.25f, 19, 6.25f};
        } else {
            engine::Debug::Log("Uleteo kad iskljuceno");
            camMove = kZoomedClosedSlot;
            dollCollider->size = kZoomedClosedCollider;
        }
        dollCollider->center = {0, 0, 0};
    } else {
        // The pose stage's whole-body framing has nothing to zoom out to.
        return;
    }
    engine::Debug::Log(VectorText(camGirl->thisCamera->transform().position()));
}

void Stages::SetDollCollider(const Vector3& size, bool remember) {
    dollCollider->size = size;
    dollCollider->center = {0, 0, 0};
    if (remember) {
        lastColliderSize2 = size;
        lastColliderCenter2 = {0, 0, 0};
    }
}

}  // namespace game
