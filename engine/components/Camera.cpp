/*
 * Converts points between screen, viewport and world space, builds rays and matrices, and finds
 * the cameras in the running scene. Screen and world conversions meet in viewport space, and the
 * world side passes through the camera's local space. Only an explicitly set aspect is stored; the
 * pixel rectangle is worked out at each call, so a changed rectangle or screen size takes effect
 * at once.
 */
#include "engine/components/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

float Camera::aspect() const {
    if (aspect_)
        return *aspect_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Camera::PixelRect Camera::pixelRect() const {
    const Engine& e = Engine::current();
    // Not-a-number edges fall to the screen's own.
    auto edge = [](float fraction, int size, float fallback) {
        // clamp lets a NaN through, so it has to be caught before the rounding to int.
        float f = std::isnan(fraction) ? fallback : std::clamp(fraction, 0.0f, 1.0f);
        return static_cast<int>(std::lround(f * static_cast<float>(size)));
    };
    PixelRect p;
    // Edges are rounded rather than sizes, so neighbouring cameras meet without a gap or overlap:
    // on a 101 pixel screen two halves share the edge at 51.
    p.x0 = edge(rect.x, e.screenWidth, 0);
    p.y0 = edge(rect.y, e.screenHeight, 0);
    // A negative width gives an empty rectangle, never a negative size.
    p.x1 = std::max(p.x0, edge(rect.x + rect.width, e.screenWidth, 1));
    p.y1 = std::max(p.y0, edge(rect.y + rect.height, e.screenHeight, 1));
    return p;
}

int Camera::pixelWidth() const {
    return pixelRect().width();
}
int Camera::pixelHeight() const {
    return pixelRect().height();
}

Vector3 Camera::ViewportToLocal(const Vector3& v) const {
    float x = 2 * v.x - 1, y = 2 * v.y - 1;
    if (orthographic)
        return {x * orthographicSize * aspect(), y * orthographicSize, v.z};
    // Half the view's height at distance 1. At 90 degrees it is 1, so the top edge (y = 1) at
    // distance 10 lies 10 units up.
    float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {x * t * aspect() * v.z, y * t * v.z, v.z};
}

Vector3 Camera::LocalToViewport(const Vector3& l) const {
    float hx, hy;
    if (orthographic) {
        hy = orthographicSize;
        hx = hy * aspect();
    } else {
        // The view's half extents at the point's own distance.
        hy = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * l.z;
        hx = hy * aspect();
    }
    // Undoes ViewportToLocal: with a half width of 4, a local x of 2 gives (0.5 + 1) / 2 = 0.75. A
    // perspective point needs a z other than 0, where the extents vanish.
    return {(l.x / hx + 1) * 0.5f, (l.y / hy + 1) * 0.5f, l.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& p) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * ViewportToLocal(p);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
    const Transform& t = transform();
    // The position comes off before the rotation is undone, the reverse of ViewportToWorldPoint.
    return LocalToViewport(Quaternion::Inverse(t.rotation()) * (p - t.position()));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& p) const {
    PixelRect r = pixelRect();
    return {(p.x - static_cast<float>(r.x0)) / static_cast<float>(r.width()),
            (p.y - static_cast<float>(r.y0)) / static_cast<float>(r.height()), p.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& p) const {
    PixelRect r = pixelRect();
    return {static_cast<float>(r.x0) + p.x * static_cast<float>(r.width()),
            static_cast<float>(r.y0) + p.y * static_cast<float>(r.height()), p.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& p) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(p));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const {
    return ViewportToScreenPoint(WorldToViewportPoint(p));
}

Ray Camera::ViewportPointToRay(const Vector3& p) const {
    Vector3 origin = ViewportToWorldPoint({p.x, p.y, nearClipPlane});
    if (orthographic)
        return {origin, transform().forward()};
    // Needs a near plane above 0; at 0 the origin falls on the camera's position and leaves no
    // direction.
    return {origin, (origin - transform().position()).normalized()};
}

Ray Camera::ScreenPointToRay(const Vector3& p) const {
    return ViewportPointToRay(ScreenToViewportPoint(p));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    Matrix4x4 flip;
    flip.m[2][2] = -1;
    // Unit scale keeps the transform's own scale out of the view. The flip acts last: a point 5
    // units ahead has local z 5 and view z -5.
    return flip * Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    Matrix4x4 p;
    float n = nearClipPlane, f = farClipPlane;
    if (orthographic) {
        p.m[0][0] = 1 / (orthographicSize * aspect());
        p.m[1][1] = 1 / orthographicSize;
        // With planes at 1 and 3 the scale is -1 and the offset -2, so view z -1 maps to -1 and -3
        // maps to 1.
        p.m[2][2] = -2 / (f - n);
        p.m[2][3] = -(f + n) / (f - n);
        return p;
    }
    float cot = 1 / std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    p.m[0][0] = cot / aspect();
    p.m[1][1] = cot;
    p.m[2][2] = -(f + n) / (f - n);
    p.m[2][3] = -2 * f * n / (f - n);
    // Makes w the distance ahead (-z), so the divide shrinks far points. With planes at 1 and 3,
    // view z -3 gives 6 - 3 = 3, and 3 / 3 = 1 at the far plane.
    p.m[3][2] = -1;
    p.m[3][3] = 0;
    return p;
}

namespace {

// Collects cameras in the order ForEachObject visits their objects; main takes the first of them.
std::vector<Ref<Camera>> LiveCameras(bool mainOnly) {
    std::vector<Ref<Camera>> out;
    Engine::current().ForEachObject([&](GameObject& go) {
        if (!go.activeInHierarchy() || (mainOnly && go.tag != "MainCamera"))
            return;
        for (const Ref<Camera>& c : go.GetComponents<Camera>())
            if (c->enabled)
                out.push_back(c);
    });
    return out;
}

}  // namespace

Ref<Camera> Camera::main() {
    std::vector<Ref<Camera>> cams = LiveCameras(true);
    return cams.empty() ? Ref<Camera>() : cams.front();
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Ref<Camera>> cams = LiveCameras(false);
    // A stable sort is needed to keep cameras of equal depth in visiting order.
    std::stable_sort(cams.begin(), cams.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        return a->depth < b->depth;
    });
    return cams;
}

}  // namespace engine
