/*
 * Layers a map of pending writes over a base store. Typed reads and HasKey ask Own first and go to
 * the base only when the overlay has no say. Changes stay in writes_ until Commit replays them,
 * which leaves the overlay empty again. cleared_ hides the whole base, yet keys set after
 * DeleteAll still show, so the flag and the map are saved, restored and reset together.
 */
#include "engine/runner/OverlayStore.h"

#include "engine/platform/KeyValueStore.h"

namespace engine {

OverlayStore::OverlayStore(std::shared_ptr<KeyValueStore> base) : base_(std::move(base)) {}

const std::optional<KeyValueStore::Value>* OverlayStore::Own(const std::string& key) const {
    auto it = writes_.find(key);
    if (it != writes_.end())
        return &it->second;
    // Static because a pointer to it is returned.
    static const std::optional<Value> kDeleted;
    return cleared_ ? &kDeleted : nullptr;
}

template <class T>
T OverlayStore::Read(const std::string& key, T fallback) const {
    const std::optional<Value>* own = Own(key);
    if (!own) {
        if constexpr (std::is_same_v<T, int>)
            return base_->GetInt(key, fallback);
        if constexpr (std::is_same_v<T, float>)
            return base_->GetFloat(key, fallback);
        if constexpr (std::is_same_v<T, std::string>)
            return base_->GetString(key, fallback);
    }
    if (!*own)
        return fallback;
    // A value of another type counts as absent: after SetInt("a", 1), GetFloat("a", 2.5f) gives
    // 2.5 and the base is not asked.
    const T* v = std::get_if<T>(&**own);
    return v ? *v : fallback;
}

bool OverlayStore::HasKey(const std::string& key) const {
    const std::optional<Value>* own = Own(key);
    return own ? own->has_value() : base_->HasKey(key);
}
int OverlayStore::GetInt(const std::string& key, int fallback) const {
    return Read(key, fallback);
}
float OverlayStore::GetFloat(const std::string& key, float fallback) const {
    return Read(key, fallback);
}
std::string OverlayStore::GetString(const std::string& key, const std::string& fallback) const {
    return Read(key, fallback);
}

void OverlayStore::DeleteAll() {
    writes_.clear();
    cleared_ = true;
}

void OverlayStore::Transaction(const std::function<void()>& writes) {
    auto saved = writes_;
    bool savedCleared = cleared_;
    try {
        writes();
    } catch (...) {
        writes_ = std::move(saved);
        cleared_ = savedCleared;
        throw;
    }
}

std::vector<KeyValueStore::Entry> OverlayStore::All() const {
    std::map<std::string, Value> merged;
    if (!cleared_)
        for (auto& e : base_->All())
            merged[e.key] = e.value;
    for (const auto& [key, value] : writes_) {
        if (value)
            merged[key] = *value;
        else
            merged.erase(key);
    }
    std::vector<Entry> out;
    for (auto& [k, v] : merged)
        out.push_back({k, v});
    return out;
}

void OverlayStore::Commit() {
    if (!cleared_ && writes_.empty())
        return;
    base_->Transaction([&] {
        // The clearing goes first; after the writes it would wipe them too.
        if (cleared_)
            base_->DeleteAll();
        for (const auto& [key, value] : writes_) {
            if (value)
                SetValue(*base_, key, *value);
            else
                base_->DeleteKey(key);
        }
    });
    // Reached only when the base transaction did not throw, so a failed commit keeps the pending
    // writes.
    Discard();
}

void OverlayStore::Discard() {
    writes_.clear();
    cleared_ = false;
}

}  // namespace engine
