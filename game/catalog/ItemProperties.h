#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

// Data every list entry, colour cube, texture thumbnail and accessory tile carries: its lock
// state, purchase data and what a hair cube needs for its highlight.
class ItemProperties final : public engine::ClonedComponent<ItemProperties> {
  public:
    // "unlocked", "locked" or "locked99"; empty is free.
    std::string condition;
    std::string kolekcija;
    int cena = 0;
    // Purchase number and model index of an accessory tile.
    std::string AccNumber;
    std::string AccIndex;
    // Purchase id of a list entry in its category's unlock list.
    std::string regIndex;
    int itemsBought = 0;
    // Hair colour cube highlight.
    float specularValue = 0;
    engine::Color specColor;
    std::string decalTex;
    engine::Color decColor;
    // Tint of a texture thumbnail.
    engine::Color texColor;
};

// Any condition that starts with "locked" is locked; everything else is free.
inline bool IsLocked(const std::string& condition) {
    return condition.rfind("locked", 0) == 0;
}

// The entry's first ItemProperties; added when its template carried none.
inline ItemProperties& EntryProperties(engine::GameObject& entry) {
    if (auto p = entry.GetComponent<ItemProperties>())
        return *p;
    return entry.AddComponent<ItemProperties>();
}

}  // namespace game
