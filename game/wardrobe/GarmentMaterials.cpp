/*
 * Reads a garment's materials from its renderer and checks whether a texture is one of the game's
 * own. Any slot count but two yields only the first material, so two() is false.
 */
#include "game/wardrobe/GarmentMaterials.h"

#include "engine/base/Errors.h"
#include "engine/components/Renderer.h"
#include "game/catalog/EntryNames.h"
#include "game/catalog/NameText.h"

namespace game {

GarmentMaterials MaterialsOf(engine::GameObject& garment) {
    auto r = garment.GetComponent<engine::Renderer>();
    GarmentMaterials out;
    if (r->sharedMaterials.size() == 2) {
        std::vector<engine::MaterialPtr> ms = r->materials();
        out.first = ms[0];
        out.second = ms[1];
    } else {
        out.first = r->material();
    }
    // A missing slot 1 must throw, or coloured() would fall back to the trim.
    if (!out.first || (r->sharedMaterials.size() == 2 && !out.second))
        throw engine::MissingReference("\"" + garment.name() + "\" has no material");
    return out;
}

bool WearsGameTexture(const engine::Material& m) {
    const engine::TexturePtr t = m.mainTexture();
    return t && Contains(t->name, kGarmentTexture);
}

}  // namespace game
