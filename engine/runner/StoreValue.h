#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "engine/platform/KeyValueStore.h"

namespace engine {

// Writes a value of any of the store's types under the key.
inline void SetValue(KeyValueStore& store, const std::string& key,
                     const KeyValueStore::Value& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
                store.SetInt(key, v);
            if constexpr (std::is_same_v<T, float>)
                store.SetFloat(key, v);
            if constexpr (std::is_same_v<T, std::string>)
                store.SetString(key, v);
        },
        value);
}

}  // namespace engine
