#include "game/scenes/LoadingScene.h"

#include "engine/components/Camera.h"
#include "game/loading/Loading.h"
#include "game/scenes/BridgeObject.h"
#include "game/scenes/SceneRows.h"

namespace game {

using scenes::Label;
using scenes::ObjectRow;
using scenes::Shape;

namespace {

// The camera looks along +z; the picture stands 10 in front of it.
const ObjectRow kRows[] = {
    {.name = "Main Camera"},
    {.name = "Background",
     .position = {0, 0, 10},
     .scale = {6.25f, 10, 1},
     .shape = Shape::Quad,
     .materials = {"Interface/Background"}},
    {.name = "Messages", .position = {0, -3, 9.5f}, .label = Label::TextMesh},
    {.name = "Decoration",
     .position = {1, -4, 9.5f},
     .scale = {0.8f, 0.8f, 0.8f},
     .shape = Shape::Sphere,
     .materials = {"Interface/ColorCube"}},
};

}  // namespace

void BuildLoadingScene(engine::Scene& scene) {
    scenes::SceneIndex index;
    scenes::BuildRows(scene, kRows, index);
    engine::GameObject& cam = index["Main Camera"];
    cam.tag = "MainCamera";
    cam.AddComponent<engine::Camera>();
    auto& loading = cam.AddComponent<Loading>();
    loading.background = engine::RefTo(index["Background"]);
    loading.messages = engine::RefTo(index["Messages"]);
    loading.obj = engine::RefTo(index["Decoration"]);
    scenes::AddBridgeObject(scene);
}

}  // namespace game
