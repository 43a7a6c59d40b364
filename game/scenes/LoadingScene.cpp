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

// The camera looks along +z; the picture stands 10 in front of it. The tip and the decoration
// hang on the picture, just in front of it, so they keep their share of it whatever size the
// screen gives it; their scales undo the picture's 10:16. The longest tip spans 96 % of the
// picture's width.
constexpr float kTipSize = 0.96f * 8 / (43 * 6 - 1);
constexpr float kDecorationSize = 0.11f;
const ObjectRow kRows[] = {
    {.name = "Main Camera"},
    {.name = "Background",
     .position = {0, 0, 10},
     .scale = {6.25f, 10, 1},
     .shape = Shape::Quad,
     .materials = {"Interface/Background"}},
    {.name = "Messages",
     .parent = "Background",
     .position = {0, -0.3f, -0.01f},
     .scale = {kTipSize, kTipSize / 1.6f, 1},
     .label = Label::TextMesh,
     .textColor = scenes::kInk},
    {.name = "Decoration",
     .parent = "Background",
     .position = {0.16f, -0.4f, -0.01f},
     .scale = {kDecorationSize, kDecorationSize / 1.6f, kDecorationSize},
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
