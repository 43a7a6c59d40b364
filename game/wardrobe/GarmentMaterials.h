#pragma once

#include "engine/math/Color.h"
#include "engine/resources/Material.h"
#include "engine/scene/GameObject.h"

namespace game {

// A worn garment's own materials. A garment of exactly two materials is a black (or, for a
// dress, darker) trim in slot 0 and the part that takes colours and textures in slot 1.
struct GarmentMaterials {
    engine::MaterialPtr first;
    // Slot 1 of a two-material garment; null for the others.
    engine::MaterialPtr second;

    bool two() const { return second != nullptr; }
    // The material a colour goes onto.
    engine::Material& coloured() const { return two() ? *second : *first; }
};

// A missing renderer or material ends the step like any missing reference.
GarmentMaterials MaterialsOf(engine::GameObject& garment);

// Only materials that declare a rim take one.
inline void GiveRim(engine::Material& m, const engine::Color& rim) {
    if (m.HasProperty("_RimColor"))
        m.SetColor("_RimColor", rim);
}

// Whether the main texture is one of the game's texture thumbnails' textures.
bool WearsGameTexture(const engine::Material& m);

}  // namespace game
