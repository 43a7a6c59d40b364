#pragma once

#include <optional>
#include <vector>

#include "engine/components/Ray.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// A view of the scene. It looks along its transform's +z with its transform's up (left-handed,
// y up); the transform's scale is ignored. Screen points are pixels from the bottom-left,
// y up; viewport points run 0..1 the same way; a point's z is its distance along the forward.
class Camera : public ClonedComponent<Camera> {
  public:
    // What the camera clears before drawing.
    enum class Clear { Color, Depth, Nothing };

    // Only enabled cameras draw and count as main.
    bool enabled = true;
    // Parallel projection of half-height orthographicSize instead of perspective.
    bool orthographic = false;
    // Half the view height in world units, when orthographic.
    float orthographicSize = 5;
    // Vertical field of view in degrees, when perspective.
    float fieldOfView = 60;
    // Distances of the near and far planes along the forward.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Cameras draw in increasing depth.
    float depth = 0;
    // What the camera clears before drawing.
    Clear clear = Clear::Color;
    // The colour cleared to.
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    // Width over height: the screen's unless set.
    float aspect() const;
    void setAspect(float a) { aspect_ = a; }
    // Back to following the screen.
    void ResetAspect() { aspect_.reset(); }
    // Size of the screen the camera draws to.
    int pixelWidth() const;
    int pixelHeight() const;

    // Conversions between screen (pixels), viewport (0..1) and world points.
    Vector3 ScreenToWorldPoint(const Vector3& p) const;
    Vector3 WorldToScreenPoint(const Vector3& p) const;
    Vector3 ViewportToWorldPoint(const Vector3& p) const;
    Vector3 WorldToViewportPoint(const Vector3& p) const;
    Vector3 ScreenToViewportPoint(const Vector3& p) const;
    Vector3 ViewportToScreenPoint(const Vector3& p) const;
    // Ray from the near plane through the point (z ignored): along the forward when
    // orthographic, away from the camera's position when perspective.
    Ray ScreenPointToRay(const Vector3& p) const;
    Ray ViewportPointToRay(const Vector3& p) const;

    // World to view space. View space is right-handed and looks down -z (z is negated against
    // the camera's local space), as projectionMatrix expects.
    Matrix4x4 worldToCameraMatrix() const;
    // View space to clip space, OpenGL style: after the divide by w, x and y run -1..1 across
    // the view and z runs -1 (near plane) to 1 (far plane). Viewport = (ndc + 1) / 2.
    Matrix4x4 projectionMatrix() const;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Ref<Camera> main();
    // Enabled cameras on active objects, by increasing depth (ties keep scene order).
    static std::vector<Ref<Camera>> allCameras();

  private:
    // Camera-local point (x right, y up, z forward) of a viewport point.
    Vector3 ViewportToLocal(const Vector3& v) const;
    Vector3 LocalToViewport(const Vector3& l) const;
    std::optional<float> aspect_;
};

}  // namespace engine
