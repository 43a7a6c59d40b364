#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/components/Camera.h"
#include "engine/input/PlatformInput.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace game {

class Scrolling;

// The doll-view camera: turns the doll under one finger while dressing and, once the pose
// stage allows it, zooms with a two-finger pinch and pans the doll with a two-finger drag.
// It reads every touch through the input gate, so a blocked gate stops every gesture.
class CamGirl : public engine::BehaviourBase<CamGirl> {
  public:
    // The doll-view camera; its rays and the camera moves use it.
    engine::Ref<engine::Camera> thisCamera;
    // The doll; its parent, the doll holder, is what the pan moves.
    engine::Ref<engine::GameObject> doll;
    // The doll is being turned by the current drag.
    bool rotateDoll = false;
    // Two-finger zoom and pan are allowed (the pose stage).
    bool PinchMove = false;
    // The doll holder's and the camera's places after start-up, restored on leaving the pose.
    engine::Vector3 startPos, cameraStartPos;
    // Pointer x at the previous and the current frame of a one-finger drag.
    float pressed = 0, end = 0;
    // This frame's turn input.
    float speed = 0;
    // The wardrobe controller; its noRotate stops turning.
    engine::Ref<Scrolling> mainStuff;
    // A two-finger pan is in progress.
    bool translateCam = false;
    // The pan's anchor in world units.
    float pocX = 0, pocY = 0;
    // Finger-to-finger vector one frame ago and now, in pixels.
    engine::Vector2 prevDist, curDist;
    float touchDelta = 0;
    // A finger must move faster than this (pixels per second) for a pinch to count.
    float minPinchSpeed = 0.001f;
    // Dead band of the pinch.
    float varianceInDistances = 9;
    float speedTouch0 = 0, speedTouch1 = 0;
    // A pan is active; the pinch does not zoom meanwhile.
    bool neededDistance = false;
    // The doll holder's place after the last pan step.
    engine::Vector3 previousPosition;

    void Start() override;
    void LateUpdate() override;

    // Name of the first collider that this camera's ray through the screen point hits; empty
    // when none.
    std::string RaycastFunction(const engine::Vector3& screenPoint) const;
    bool isDollRotating() const { return rotateDoll; }
    // Nudges this object a little toward a framing of the controller's table.
    void moveCamera(int slot);
    // Ends the pan at the end of the frame.
    engine::Routine shutIt();

  protected:
    void DeclareMethods(engine::MethodTable& t) override;

  private:
    engine::Transform& holder() const;
    // World point under the pointer at the doll holder's depth.
    engine::Vector3 PointerOnHolder() const;
    void TwoFingers();
    void Pinch(const engine::Touch& t0, const engine::Touch& t1);
    void PanStep(const engine::Touch& t0, const engine::Touch& t1);
    void OneFingerTurn();
};

}  // namespace game
