#include "game/wardrobe/CamGirl.h"

#include <cmath>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/wardrobe/Input.h"
#include "game/wardrobe/Raycast.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

using engine::Quaternion;
using engine::Touch;
using engine::TouchPhase;
using engine::Transform;
using engine::Vector3;

namespace {

// Moves at most maxDelta toward the target; a negative maxDelta moves away from it.
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxDelta) {
    const Vector3 way = to - from;
    const float sq = way.sqrMagnitude();
    if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta))
        return to;
    return from + way / std::sqrt(sq) * maxDelta;
}

std::string FloatText(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

void CamGirl::DeclareMethods(engine::MethodTable& t) {
    t.Method("moveCamera", &CamGirl::moveCamera);
    t.Coroutine("shutIt", &CamGirl::shutIt);
}

Transform& CamGirl::holder() const {
    return *doll->transform().parent();
}

std::string CamGirl::RaycastFunction(const Vector3& screenPoint) const {
    return NameUnder(*thisCamera, screenPoint);
}

Vector3 CamGirl::PointerOnHolder() const {
    const Vector3 m = Input::state().mousePosition;
    return thisCamera->ScreenToWorldPoint({m.x, m.y, holder().position().z});
}

void CamGirl::Start() {
    mainStuff = engine::Camera::main()->gameObject().GetComponent<Scrolling>();
    rotateDoll = false;
    PinchMove = false;
    // The doll stands in the middle of the screen, whatever its width.
    Transform& h = holder();
    const float midX = thisCamera->ScreenToWorldPoint({engine::Screen::width() * 0.5f, 0, 0}).x;
    h.setPosition({midX, h.position().y, h.position().z});
    startPos = h.position();
    cameraStartPos = thisCamera->transform().position();
}

void CamGirl::LateUpdate() {
    if (Input::GetMouseButtonUp(0)) {
        translateCam = false;
        neededDistance = false;
    }
    if (Input::state().touchCount == 2 && PinchMove)
        TwoFingers();
    if (Input::state().touchCount != 1)
        return;
    OneFingerTurn();
}

void CamGirl::TwoFingers() {
    // Something else moved the holder: the pan is over, so the pinch may zoom again.
    if (previousPosition != holder().position())
        neededDistance = false;
    const Touch t0 = Input::GetTouch(0);
    const Touch t1 = Input::GetTouch(1);
    if (t0.phase == TouchPhase::Moved && t1.phase == TouchPhase::Moved)
        Pinch(t0, t1);
    // The pointer goes down only with finger 0, so a pan starts only when that finger lands
    // while the other is already down.
    if (Input::GetMouseButtonDown(0)) {
        engine::Debug::Log("kkkakak");
        const Vector3 p = PointerOnHolder();
        pocX = p.x;
        pocY = p.y;
        translateCam = true;
        engine::Debug::Log(FloatText(holder().position().z));
    }
    if (Input::GetMouseButton(0) && translateCam)
        PanStep(t0, t1);
    if ((t0.phase == TouchPhase::Ended && t1.phase == TouchPhase::Ended) ||
        t0.phase == TouchPhase::Canceled || t1.phase == TouchPhase::Canceled)
        translateCam = false;
}

void CamGirl::Pinch(const Touch& t0, const Touch& t1) {
    curDist = t0.position - t1.position;
    prevDist = (t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition);
    touchDelta = curDist.magnitude() - prevDist.magnitude();
    const float step = (prevDist.magnitude() - curDist.magnitude()) * 0.07f * -2;
    speedTouch0 = t0.deltaPosition.magnitude() / t0.deltaTime;
    speedTouch1 = t1.deltaPosition.magnitude() / t1.deltaTime;
    const bool moving = speedTouch0 > minPinchSpeed || speedTouch1 > minPinchSpeed;

    Transform& cam = thisCamera->transform();
    // A move along +z stops at the target 10 units on; a negative step backs off unbounded.
    auto zoom = [&] {
        const Vector3 p = cam.position();
        cam.setPosition(MoveTowards(p, p + Vector3{0, 0, 10}, step));
    };
    if (touchDelta - varianceInDistances <= -10 && moving && !neededDistance)
        zoom();
    if (touchDelta + varianceInDistances > 10 && moving && !neededDistance)
        zoom();
    const Vector3 p = cam.position();
    cam.setPosition({p.x, p.y, engine::Mathf::Clamp(p.z, -25, 20)});
}

void CamGirl::PanStep(const Touch& t0, const Touch& t1) {
    if (!(std::fabs(t0.position.y - t1.position.y) < 500)) {
        neededDistance = false;
        return;
    }
    neededDistance = true;
    const Vector3 p = PointerOnHolder();
    const Vector3 d{p.x - pocX, p.y - pocY, 0};
    pocX = p.x;
    pocY = p.y;
    Transform& h = holder();
    h.setPosition(h.position() + d);
    previousPosition = h.position();
    // Above the floor the camera follows the doll up and looks down at it.
    Transform& cam = thisCamera->transform();
    const float y = h.position().y;
    if (y >= 0) {
        cam.setPosition(cam.position() + Vector3{0, d.y, 0});
        cam.setRotation(Quaternion::Euler(y, 0, 0));
    } else {
        const Vector3 c = cam.position();
        cam.setPosition({c.x, 0, c.z});
        cam.setRotation(Quaternion::identity());
    }
}

void CamGirl::OneFingerTurn() {
    // The y part of a quarter turn to the left: how far a pixel of drag turns the doll.
    static const float kTurn = Quaternion::Euler(0, -90, 0).y;
    const Vector3 mouse = Input::state().mousePosition;
    if (Input::GetMouseButtonDown(0)) {
        if (RaycastFunction(mouse) == "Doll_Holder") {
            rotateDoll = true;
            pressed = end = mouse.x;
        }
    } else if (Input::GetMouseButton(0)) {
        end = mouse.x;
        speed = (end - pressed) / thisCamera->aspect();
        pressed = end;
        if (speed != 0 && rotateDoll && !mainStuff->stages.noRotate)
            doll->transform().Rotate({0, kTurn * speed * 0.75f, 0});
    } else if (Input::GetMouseButtonUp(0)) {
        pressed = 0;
        end = 0;
        rotateDoll = false;
    }
}

void CamGirl::moveCamera(int slot) {
    engine::Debug::Log("Cek jel sam ovde usao");
    Transform& t = transform();
    t.setPosition(Vector3::Lerp(t.position(), mainStuff->stages.camPositions.at(slot), 0.002f));
}

engine::Routine CamGirl::shutIt() {
    co_await engine::EndOfFrame{};
    translateCam = false;
}

}  // namespace game
