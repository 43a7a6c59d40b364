// The doll: its holder, the body with its two skins, the eyes, and every wearable model, all
// hanging at the doll's origin with shapes in doll space (DollShapes.h).
#include <algorithm>

#include "game/data/DollModels.h"
#include "game/scenes/DollLight.h"
#include "game/scenes/DollShapes.h"
#include "game/scenes/WardrobeTables.h"

namespace game::scenes {

namespace {

bool WornAtStart(const std::string& name) {
    return std::find(std::begin(kDefaultOutfit), std::end(kDefaultOutfit), name) !=
           std::end(kDefaultOutfit);
}

ObjectRow ModelRow(const DollModel& m) {
    ObjectRow r{.name = m.name,
                .parent = "Doll",
                // A left twin is its right one's mirror image.
                .scale = {m.leftTwin ? -1.0f : 1.0f, 1, 1},
                .shape = Shape::Quad,
                .mesh = ModelMesh(m),
                .active = WornAtStart(m.name)};
    if (m.twoMaterials)
        r.materials.push_back(DollTrimMaterialPath(m));
    r.materials.push_back(DollMaterialPath(m));
    return r;
}

}  // namespace

std::vector<ObjectRow> WardrobeDollRows() {
    const Vector3 leftEye{-kRightEye.x, kRightEye.y, kRightEye.z};
    std::vector<ObjectRow> rows = {
        // Sunlight on the doll from above, in front and to its right.
        {.name = "Directional Light", .position = {-54, 20, 0}, .euler = kSunEuler},
        // The holder carries the doll's tap area, 19 tall round the doll's middle; the loaders
        // resize it. It stands where every framing of the doll view shows its part.
        {.name = "Doll_Holder", .position = {-54, 3, 30}, .collider = Box{{12, 19, 12}}},
        {.name = "Doll", .parent = "Doll_Holder"},
        // Body and head in one mesh: body skin, then head skin with the make-up decal.
        {.name = "Telo",
         .parent = "Doll",
         .shape = Shape::Quad,
         .mesh = BodyMesh(),
         .materials = {"BodySkin01", "HeadSkin01"}},
        {.name = "okoD",
         .parent = "Doll",
         .position = kRightEye,
         .shape = Shape::Quad,
         .mesh = EyeMesh(),
         .materials = {"Doll/Oko"}},
        {.name = "okoL",
         .parent = "Doll",
         .position = leftEye,
         .shape = Shape::Quad,
         .mesh = EyeMesh(),
         .materials = {"Doll/Oko"}},
    };
    for (const DollModel& m : DollModels())
        rows.push_back(ModelRow(m));
    return rows;
}

}  // namespace game::scenes
