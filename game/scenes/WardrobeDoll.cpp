#include <algorithm>

#include "game/data/DollModels.h"
#include "game/scenes/WardrobeTables.h"

namespace game::scenes {

namespace {

// Where each part sits on the doll (doll space: y -9.5..9.5, facing -z, right side at -x).
// A left twin takes the mirror place of its right one.
struct Placement {
    DollPart part;
    Shape shape;
    Vector3 position;
    Vector3 scale;
};
constexpr Placement kPlacements[] = {
    {DollPart::Hair, Shape::Sphere, {0, 7.9f, 0.1f}, {3.4f, 3.8f, 2.8f}},
    {DollPart::Top, Shape::Box, {0, 3.6f, 0}, {3.5f, 4.2f, 2.5f}},
    {DollPart::Dress, Shape::Box, {0, 0.6f, 0}, {3.7f, 10, 2.7f}},
    {DollPart::Pants, Shape::Box, {0, -3.2f, 0}, {3.3f, 8.6f, 2.3f}},
    {DollPart::Shoe, Shape::Box, {-0.75f, -8.6f, -0.3f}, {1.3f, 1.4f, 2.4f}},
    {DollPart::Glasses, Shape::Quad, {0, 7.4f, -1.55f}, {2.6f, 0.7f, 1}},
    {DollPart::Bracelet, Shape::Box, {-2, 1.3f, 0}, {0.8f, 0.45f, 0.8f}},
    {DollPart::Necklace, Shape::Quad, {0, 5.3f, -1.35f}, {1.8f, 0.6f, 1}},
    {DollPart::Bag, Shape::Box, {2.4f, 0.2f, -0.6f}, {1.7f, 1.7f, 0.7f}},
};

const Placement& PlacementOf(DollPart part) {
    return *std::find_if(std::begin(kPlacements), std::end(kPlacements),
                         [part](const Placement& p) { return p.part == part; });
}

bool WornAtStart(const std::string& name) {
    return std::find(std::begin(kDefaultOutfit), std::end(kDefaultOutfit), name) !=
           std::end(kDefaultOutfit);
}

ObjectRow ModelRow(const DollModel& m) {
    const Placement& p = PlacementOf(m.part);
    ObjectRow r{.name = m.name,
                .parent = "Doll",
                .position = p.position,
                .scale = p.scale,
                .shape = p.shape,
                .active = WornAtStart(m.name)};
    if (m.leftTwin)
        r.position.x = -r.position.x;
    if (m.twoMaterials)
        r.materials.push_back(DollTrimMaterialPath(m));
    r.materials.push_back(DollMaterialPath(m));
    return r;
}

}  // namespace

std::vector<ObjectRow> WardrobeDollRows() {
    std::vector<ObjectRow> rows = {
        // Sunlight on the doll from above, in front and to its right.
        {.name = "Directional Light", .position = {-54, 20, 0}, .euler = {35, 25, 0}},
        // The holder carries the doll's tap area; the loaders resize it.
        {.name = "Doll_Holder", .position = {-54, 1.5f, 30}, .collider = Box{{12, 19, 12}}},
        {.name = "Doll", .parent = "Doll_Holder"},
        // Body and head in one mesh: body skin, then head skin with the make-up decal.
        {.name = "Telo",
         .parent = "Doll",
         .scale = {3, 9.5f, 2},
         .shape = Shape::Capsule,
         .materials = {"BodySkin01", "HeadSkin01"}},
        {.name = "okoD",
         .parent = "Doll",
         .position = {-0.55f, 7.3f, -1.05f},
         .scale = {0.45f, 0.45f, 0.45f},
         .shape = Shape::Sphere,
         .materials = {"Doll/Oko"}},
        {.name = "okoL",
         .parent = "Doll",
         .position = {0.55f, 7.3f, -1.05f},
         .scale = {0.45f, 0.45f, 0.45f},
         .shape = Shape::Sphere,
         .materials = {"Doll/Oko"}},
    };
    for (const DollModel& m : DollModels())
        rows.push_back(ModelRow(m));
    return rows;
}

}  // namespace game::scenes
