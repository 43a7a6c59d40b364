/*
 * Builds the test scene in code: a camera, two coloured quads with colliders, and a text label.
 * The controller sits on the camera object and finds tapped quads by raycast, so the colliders are
 * what makes them tappable.
 */
#include "app/lib/TestScene.h"

#include "app/lib/TestController.h"
#include "engine/components/BoxCollider.h"
#include "engine/components/Camera.h"
#include "engine/components/Renderer.h"
#include "engine/components/TextMesh.h"

namespace dressup {

using namespace engine;

namespace {

void AddQuad(Scene& scene, const char* name, const Vector3& position, const Color& color) {
    GameObject& quad = scene.CreateObject(name);
    quad.transform().setPosition(position);
    quad.transform().setLocalScale({2, 2, 1});
    // A material for each quad, since the controller reads the tapped colour from the shared
    // material.
    auto material = std::make_shared<Material>(std::string(name) + "Paint");
    material->setColor(color);
    quad.AddComponent<Renderer>().setSharedMaterial(material);
    quad.AddComponent<BoxCollider>().size = {1, 1, 0.1f};
}

}  // namespace

void BuildTestScene(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().setPosition({0, 0, -10});
    Camera& camera = cam.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5;

    // The centres are 2.4 apart, so unit-wide quads at scale 2 leave a gap of 0.4.
    AddQuad(scene, "QuadA", {-1.2f, 1.5f, 0}, Color(0.9f, 0.3f, 0.3f));
    AddQuad(scene, "QuadB", {1.2f, 1.5f, 0}, Color(0.3f, 0.4f, 0.9f));
    GameObject& label = scene.CreateObject("Label");
    label.transform().setPosition({0, -2, 0});
    label.AddComponent<TextMesh>();

    TestController& controller = cam.AddComponent<TestController>();
    // Linked here because the controller's Start already writes to the label's TextMesh.
    controller.labelObject = RefTo(label);
}

}  // namespace dressup
