#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/components/Ray.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// A rectangle: corner and size.
struct Rect {
    float x = 0, y = 0, width = 1, height = 1;
};

// A view of the scene. It looks along its transform's +z with its transform's up (left-handed,
// y up); the transform's scale is ignored. It draws into its viewport rectangle of the screen
// (its pixel rectangle), which its whole view fills. Screen points are pixels of the screen
// from the bottom-left, y up; viewport points run 0..1 across the camera's own rectangle the
// same way; a point's z is its distance along the forward.
class Camera : public ClonedComponent<Camera> {
  public:
    // Whole pixels of the screen a camera draws into: columns x0 to x1 - 1, rows y0 to y1 - 1.
    struct PixelRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int width() const { return x1 - x0; }
        int height() const { return y1 - y0; }
    };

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
    // Layers it draws, one bit a layer (bit n for layer n); all by default.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    // Where on the screen it draws, as fractions of the screen's width and height; the whole
    // screen by default. What lies outside the screen is cut off.
    Rect rect;

    // Width over height: its pixel rectangle's unless set.
    float aspect() const;
    void setAspect(float a) { aspect_ = a; }
    // Back to following the pixel rectangle.
    void ResetAspect() { aspect_.reset(); }
    // The pixels of the screen it draws into: its rectangle rounded to whole pixels.
    PixelRect pixelRect() const;
    // Size of its pixel rectangle.
    int pixelWidth() const;
    int pixelHeight() const;
    // Whether it draws objects of that layer.
    bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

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
