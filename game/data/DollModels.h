#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace game {

// What a doll object is worn as.
enum class DollPart { Hair, Top, Dress, Pants, Shoe, Glasses, Bracelet, Necklace, Bag };

// One wearable object of the doll: a garment, an accessory or the left twin of a pair.
struct DollModel {
    std::string name;
    DollPart part;
    // Position among the models of its part, counting a pair once.
    int number = 0;
    bool leftTwin = false;
    // Colour and texture go on material 1; material 0 is a dark trim.
    bool twoMaterials = false;
    // Picture the model wears as "_DecalTex" from the start; empty for none.
    std::string_view decal;
    // The model whose look it shares: the right one of a pair, else itself.
    std::string look;
};

// Every wearable doll object in doll child order: hairstyles, tops, dresses, trousers, shoes
// (each right shoe followed by its left twin), then the accessories of each kind.
std::vector<DollModel> DollModels();

// Garments carry a rim colour; hairstyles and accessories do not.
bool IsGarment(DollPart part);
// Decal colour of a model's material at the start: black under a decal it keeps, else white.
engine::Color StartDecalColor(const DollModel& m);

// Resources of a model's look: its colour material, the trim of a two-material model, and
// the picture on the colour material.
std::string DollMaterialPath(const DollModel& m);
std::string DollTrimMaterialPath(const DollModel& m);
std::string DollPicturePath(const DollModel& m);

}  // namespace game
