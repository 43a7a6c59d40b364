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

// The unlock list of the kind with exactly that prefix (the hairstyles: frizure); null for a
// word that is no kind's or a kind that sells nothing.
const char* KindUnlockList(std::string_view prefix);

}  // namespace game
