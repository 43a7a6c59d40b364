/*
 * Typed reads, rollback and listing over one map of variants. The getters share a template that
 * takes the wanted type from the fallback.
 */
#include "engine/platform/standin/MemoryStore.h"

namespace engine {

namespace {
template <class T>
T Read(const std::map<std::string, KeyValueStore::Value>& m, const std::string& key, T fallback) {
    auto it = m.find(key);
    if (it == m.end())
        return fallback;
    // A value of another type counts as missing: after SetFloat, GetInt on that key returns its
    // fallback, unconverted.
    if (const T* v = std::get_if<T>(&it->second))
        return *v;
    return fallback;
}
}  // namespace

int MemoryStore::GetInt(const std::string& key, int fallback) const {
    return Read(values_, key, fallback);
}
float MemoryStore::GetFloat(const std::string& key, float fallback) const {
    return Read(values_, key, fallback);
}
std::string MemoryStore::GetString(const std::string& key, const std::string& fallback) const {
    return Read(values_, key, fallback);
}

void MemoryStore::Transaction(const std::function<void()>& writes) {
    // Each nested call takes its own copy, so an inner throw caught outside undoes only the inner
    // writes.
    auto saved = values_;
    try {
        writes();
    } catch (...) {
        values_ = std::move(saved);
        throw;
    }
}

std::vector<KeyValueStore::Entry> MemoryStore::All() const {
    std::vector<Entry> out;
    for (const auto& [k, v] : values_)
        out.push_back({k, v});
    return out;
}

}  // namespace engine
