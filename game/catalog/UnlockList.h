#pragma once

#include <string>
#include <string_view>

#include "engine/platform/KeyValueStore.h"

namespace game {

// An unlock list holds purchase ids each followed by "#" ("06#11#"). It is split at every
// "#" and every piece but the last is compared, so an id without its "#" is not bought.
bool UnlockListHas(std::string_view list, std::string_view id);
// The same with the pieces read as whole numbers (the garment colour cubes' list).
bool UnlockListHasNumber(std::string_view list, int id);

// The stored list under `key` holds `id`; false when there is no such key.
bool StoredUnlockListHas(const engine::KeyValueStore& store, const std::string& key,
                         std::string_view id);

// The unlock list of an item-list category word ("frizura" -> "frizure"); null for a
// category without one.
const char* CategoryUnlockList(std::string_view category);
// The unlock list of an accessory kind word ("Naocare" -> "naocare"); null for none.
const char* AccessoryUnlockList(std::string_view kind);

}  // namespace game
