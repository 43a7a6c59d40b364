/*
 * Pins down how a camera maps between viewport, screen, world and clip space, and how cameras are
 * picked and ordered. Most tests build a fresh stage, put one camera in it, set its lens, screen
 * size or pose, then compare conversions with coordinates worked out by hand. Viewport x and y run
 * from 0 to 1 across the view, while z is the depth along the camera's forward in world units. The
 * later tests check rays and matrices against those same conversions, so an error in the basic
 * mapping shows up in several places.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/components/Camera.h"
#include "tests/engine/components/Stage.h"

using namespace engine;
using engine_test::Near;
using engine_test::Stage;

namespace {

// One pair of matching points, read in both directions, so the mapping between them must be
// reversible. That rules out depth 0 for a perspective camera, where the whole view shrinks to a
// single point.
struct ViewportCase {
    Vector3 viewport;
    Vector3 world;
};

// Checks viewport -> world and back for a camera at the origin looking along +z.
void CheckTable(const Camera& cam, const std::vector<ViewportCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "viewport " << c.viewport.x << ", " << c.viewport.y
                                          << ", " << c.viewport.z);
        EXPECT_TRUE(Near(cam.ViewportToWorldPoint(c.viewport), c.world));
        EXPECT_TRUE(Near(cam.WorldToViewportPoint(c.world), c.viewport));
    }
}

}  // namespace

TEST(Camera, OrthographicViewportTable) {
    Stage stage;
    Camera& cam = stage.Make("Cam").AddComponent<Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 5;
    cam.setAspect(0.5f);
    // Half the height is 5 and half the width 5 * 0.5 = 2.5 at every depth. Viewport (0.75, 0.25)
    // therefore gives x = 0.25 * 2 * 2.5 = 1.25 and y = -0.25 * 2 * 5 = -2.5. The last row lies
    // outside the view and behind the camera, and must still convert without clamping.
    CheckTable(cam, {
                        {{0.5f, 0.5f, 10}, {0, 0, 10}},
                        {{1, 1, 10}, {2.5f, 5, 10}},
                        {{0, 0, 3}, {-2.5f, -5, 3}},
                        {{0.75f, 0.25f, 0}, {1.25f, -2.5f, 0}},
                        {{1.5f, -0.5f, -2}, {5, -10, -2}},
                    });
}

TEST(Camera, PerspectiveViewportTable) {
    Stage stage;
    Camera& cam = stage.Make("Cam").AddComponent<Camera>();
    // At 90 degrees the half height equals the depth, since tan 45 is 1. Viewport (0.75, 1) at
    // depth 4 gives x = 0.25 * 2 * 4 = 2 and y = 4.
    cam.fieldOfView = 90;
    cam.setAspect(1);
    CheckTable(cam, {
                        {{1, 1, 1}, {1, 1, 1}},
                        {{0, 0.5f, 2}, {-2, 0, 2}},
                        {{0.5f, 0.5f, 5}, {0, 0, 5}},
                        {{0.75f, 1, 4}, {2, 4, 4}},
                    });
    // The field of view is vertical: a wide aspect widens x only.
    cam.fieldOfView = 60;
    cam.setAspect(2);
    float t = std::tan(30.0f * Mathf::Deg2Rad);
    CheckTable(cam, {{{1, 0, 3}, {t * 2 * 3, -t * 3, 3}}});
}

TEST(Camera, AspectFollowsTheScreenUntilSet) {
    Stage stage;
    Camera& cam = stage.Make("Cam").AddComponent<Camera>();
    stage.eng.screenWidth = 1000;
    stage.eng.screenHeight = 500;
    EXPECT_FLOAT_EQ(cam.aspect(), 2);
    EXPECT_EQ(cam.pixelWidth(), 1000);
    EXPECT_EQ(cam.pixelHeight(), 500);
    // A set aspect overrides the 1000 / 500 = 2 taken from the screen until ResetAspect drops it
    // and the screen counts again.
    cam.setAspect(0.25f);
    EXPECT_FLOAT_EQ(cam.aspect(), 0.25f);
    cam.ResetAspect();
    EXPECT_FLOAT_EQ(cam.aspect(), 2);
}

TEST(Camera, ARectangleOfTheScreenIsItsWholeView) {
    // The right half of the lower quarter of a 1000 x 800 screen, and rectangles reaching off
    // it, cut to the screen.
    struct Case {
        Rect rect;
        Camera::PixelRect pixels;
    };
    // A rect is x, y, width and height as fractions of the screen; the pixels are two corners. The
    // second row spans x -500 to 500 and y 400 to 1200 before the cut. The third shows rounding to
    // the nearest pixel: 333.3 becomes 333 and 666.6 becomes 667. The last lies wholly off the
    // right edge and ends with no width but its full height.
    const Case cases[] = {
        {{0.5f, 0, 0.5f, 0.25f}, {500, 0, 1000, 200}},
        {{-0.5f, 0.5f, 1, 1}, {0, 400, 500, 800}},
        {{0.3333f, 0.1f, 0.3333f, 0.3f}, {333, 80, 667, 320}},
        {{2, 0, 1, 1}, {1000, 0, 1000, 800}},
    };
    Stage stage;
    stage.eng.screenWidth = 1000;
    stage.eng.screenHeight = 800;
    Camera& cam = stage.Make("Cam").AddComponent<Camera>();
    cam.orthographic = true;
    for (const Case& c : cases) {
        cam.rect = c.rect;
        Camera::PixelRect p = cam.pixelRect();
        EXPECT_EQ(std::vector<int>({p.x0, p.y0, p.x1, p.y1}),
                  std::vector<int>({c.pixels.x0, c.pixels.y0, c.pixels.x1, c.pixels.y1}));
    }
    cam.rect = {0.5f, 0, 0.5f, 0.25f};
    EXPECT_EQ(cam.pixelWidth(), 500);
    EXPECT_EQ(cam.pixelHeight(), 200);
    // No aspect was set, so it comes from the rectangle, 500 / 200, and not from the screen's 1000
    // / 800.
    EXPECT_FLOAT_EQ(cam.aspect(), 2.5f);
    // Viewport points run over the rectangle; the view's centre is the rectangle's.
    EXPECT_TRUE(Near(cam.ViewportToScreenPoint({0.5f, 0.5f, 3}), {750, 100, 3}));
    EXPECT_TRUE(Near(cam.ScreenToViewportPoint({500, 200, 1}), {0, 1, 1}));
    // The rectangle's top right corner is viewport (1, 1). With a half height of 5 the half width
    // is 5 * 2.5 = 12.5.
    EXPECT_TRUE(Near(cam.ScreenToWorldPoint({1000, 200, 1}), {12.5f, 5, 1}));
    EXPECT_TRUE(Near(cam.WorldToScreenPoint({0, 0, 4}), {750, 100, 4}));
    EXPECT_TRUE(Near(cam.ScreenPointToRay({750, 100, 0}).origin, {0, 0, cam.nearClipPlane}));
}

TEST(Camera, ScreenPixelsStartBottomLeft) {
    Stage stage;
    stage.eng.screenWidth = 1080;
    stage.eng.screenHeight = 1920;
    Camera& cam = stage.Make("Cam").AddComponent<Camera>();
    cam.orthographic = true;
    EXPECT_TRUE(Near(cam.ScreenToViewportPoint({540, 1920, 7}), {0.5f, 1, 7}));
    EXPECT_TRUE(Near(cam.ViewportToScreenPoint({0.25f, 0, 2}), {270, 0, 2}));
    // Top-right pixel corner of a 9:16 screen with size 5.
    EXPECT_TRUE(Near(cam.ScreenToWorldPoint({1080, 1920, 1}), {5 * 0.5625f, 5, 1}));
}

TEST(Camera, TurnedCameraUsesItsOwnAxes) {
    Stage stage;
    GameObject& go = stage.Make("Cam", nullptr, {10, 0, 0});
    // Turned left a quarter: looks along -x, its right is +z.
    go.transform().setEulerAngles({0, -90, 0});
    Camera& cam = go.AddComponent<Camera>();
    cam.orthographic = true;
    cam.setAspect(1);
    // Depth 4 along -x leads from x = 10 to 6, and the right edge of the view lies 5 units along
    // the camera's right, which is +z.
    EXPECT_TRUE(Near(cam.ViewportToWorldPoint({1, 0.5f, 4}), {6, 0, 5}));
    EXPECT_TRUE(Near(cam.ViewportToWorldPoint({0.5f, 1, 4}), {6, 5, 0}));
    // Scale of the camera's object does not enter.
    go.transform().setLocalScale({3, -2, 0.5f});
    EXPECT_TRUE(Near(cam.ViewportToWorldPoint({1, 0.5f, 4}), {6, 0, 5}));
}

TEST(Camera, ScreenWorldRoundTripForAMovedCamera) {
    Stage stage;
    GameObject& parent = stage.Make("Rig", nullptr, {1, 2, 3});
    parent.transform().setEulerAngles({0, 30, 0});
    GameObject& go = stage.Make("Cam", &parent.transform(), {3, -2, 7});
    go.transform().setLocalEulerAngles({20, 135, -10});
    Camera& cam = go.AddComponent<Camera>();
    // Every depth here is above zero, so the perspective pass can be undone too. The points
    // include two opposite corners and the middle of a 1080 x 1920 area.
    const std::vector<Vector3> screenPoints = {
        {0, 0, 1}, {1080, 1920, 50}, {200, 1500, 0.3f}, {540, 960, 12}};
    for (bool ortho : {true, false}) {
        cam.orthographic = ortho;
        for (const Vector3& s : screenPoints) {
            SCOPED_TRACE(::testing::Message()
                         << (ortho ? "ortho " : "persp ") << s.x << ", " << s.y << ", " << s.z);
            Vector3 w = cam.ScreenToWorldPoint(s);
            EXPECT_TRUE(Near(cam.WorldToScreenPoint(w), s, 2e-3f));
            // z is the distance along the forward.
            EXPECT_NEAR(Vector3::Dot(w - go.transform().position(), go.transform().forward()), s.z,
                        1e-3f);
            // The ray through the pixel passes through the point.
            Ray r = cam.ScreenPointToRay(s);
            // Taking away the part of the offset that runs along the ray leaves its distance from
            // the ray, which must be zero. The direction has to be of unit length for this, and
            // the ray may start at any depth.
            Vector3 off = w - r.origin;
            Vector3 dir = r.direction.normalized();
            EXPECT_TRUE(Near(off - dir * Vector3::Dot(off, dir), {}, 2e-3f));
        }
    }
}

TEST(Camera, ScreenPointToRayStartsOnTheNearPlane) {
    Stage stage;
    stage.eng.screenWidth = 800;
    stage.eng.screenHeight = 800;
    GameObject& go = stage.Make("Cam");
    Camera& cam = go.AddComponent<Camera>();
    cam.fieldOfView = 90;
    cam.nearClipPlane = 0.5f;
    // The pixel's z of 123 plays no part: the origin sits at the near distance 0.5, where the half
    // height is also 0.5. Going 2 * sqrt(3) along the diagonal adds 2 to each coordinate, hence
    // 2.5.
    Ray r = cam.ScreenPointToRay({800, 800, 123});
    EXPECT_TRUE(Near(r.origin, {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Near(r.direction.normalized(), Vector3{1, 1, 1}.normalized()));
    EXPECT_TRUE(Near(r.GetPoint(2 * std::sqrt(3.0f)), {2.5f, 2.5f, 2.5f}));

    go.transform().setPosition({0, 0, -10});
    go.transform().setEulerAngles({90, 0, 0});  // looks straight down
    cam.orthographic = true;
    cam.orthographicSize = 2;
    // Looking down, the camera's right is still +x and its up is +z. The left edge at mid height
    // is 2 units towards -x, and the near plane lies 0.5 below the camera.
    r = cam.ScreenPointToRay({0, 400, 0});
    EXPECT_TRUE(Near(r.origin, {-2, -0.5f, -10}));
    EXPECT_TRUE(Near(r.direction, {0, -1, 0}));
}

TEST(Camera, MatricesAgreeWithTheConversions) {
    Stage stage;
    GameObject& go = stage.Make("Cam", nullptr, {-4, 3, 2});
    go.transform().setEulerAngles({15, 200, 5});
    Camera& cam = go.AddComponent<Camera>();
    cam.nearClipPlane = 0.5f;
    cam.farClipPlane = 100;
    for (bool ortho : {true, false}) {
        SCOPED_TRACE(ortho ? "ortho" : "persp");
        cam.orthographic = ortho;
        Matrix4x4 view = cam.worldToCameraMatrix();
        Matrix4x4 toClip = cam.projectionMatrix() * view;
        for (Vector3 v : {Vector3{0.2f, 0.9f, 3}, Vector3{0.5f, 0.5f, 50}, Vector3{1, 0, 7}}) {
            Vector3 w = cam.ViewportToWorldPoint(v);
            // Camera space looks along -z, so the depth changes sign, unlike the viewport's z.
            EXPECT_NEAR(view.MultiplyPoint(w).z, -v.z, 1e-3f);
            // MultiplyPoint has to divide by w for the perspective pass to match. The result runs
            // from -1 to 1 across the view and is brought to 0..1 for the comparison.
            Vector3 ndc = toClip.MultiplyPoint(w);
            EXPECT_NEAR((ndc.x + 1) / 2, v.x, 1e-4f);
            EXPECT_NEAR((ndc.y + 1) / 2, v.y, 1e-4f);
        }
        // Clip depth is -1 on the near plane at 0.5 and 1 on the far plane at 100, in both
        // projections.
        EXPECT_NEAR(toClip.MultiplyPoint(cam.ViewportToWorldPoint({0.3f, 0.3f, 0.5f})).z, -1,
                    1e-3f);
        EXPECT_NEAR(toClip.MultiplyPoint(cam.ViewportToWorldPoint({0.3f, 0.3f, 100})).z, 1, 1e-3f);
    }
}

TEST(Camera, MainAndAllCameras) {
    Stage stage;
    GameObject& hidden = stage.Make("Hidden");
    hidden.tag = "MainCamera";
    hidden.SetActive(false);
    hidden.AddComponent<Camera>();
    GameObject& off = stage.Make("Off");
    off.tag = "MainCamera";
    off.AddComponent<Camera>().enabled = false;
    GameObject& ui = stage.Make("Ui");
    Camera& uiCam = ui.AddComponent<Camera>();
    uiCam.depth = 5;
    // Two cameras carry the tag, but one sits on an inactive object and the other is disabled. The
    // only usable one has no tag, so there is no main camera yet.
    EXPECT_FALSE(Camera::main());

    GameObject& mainGo = stage.Make("Main Camera");
    mainGo.tag = "MainCamera";
    Camera& mainCam = mainGo.AddComponent<Camera>();
    mainCam.depth = -1;
    GameObject& bg = stage.Make("Bg");
    bg.AddComponent<Camera>().depth = 5;
    EXPECT_EQ(Camera::main().get(), &mainCam);

    std::vector<std::string> order;
    // Cameras come in rising depth: -1 first, then the two at 5 in the order they were made. The
    // hidden and the disabled one are left out.
    for (const Ref<Camera>& c : Camera::allCameras())
        order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Main Camera", "Ui", "Bg"}));
}
