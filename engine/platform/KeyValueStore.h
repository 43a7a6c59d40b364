#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// The persistent key-value store. A key holds one type; reading it as another type gives the
// default. Every write is committed at once.
class KeyValueStore {
  public:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    virtual ~KeyValueStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& fallback = {}) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes are already durable; kept for callers that ask for it.
    virtual void Save() = 0;
    // Runs the writes as one unit: all of them are kept, or none when one throws.
    virtual void Transaction(const std::function<void()>& writes) = 0;
    // Every key in key order.
    virtual std::vector<Entry> All() const = 0;
};

// The value under the key, of whichever type it holds; null when there is none. Reads every
// key: for a start-up look, not for every frame.
inline std::optional<KeyValueStore::Value> StoredValue(const KeyValueStore& store,
                                                       const std::string& key) {
    for (KeyValueStore::Entry& entry : store.All())
        if (entry.key == key)
            return std::move(entry.value);
    return std::nullopt;
}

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
