/*
 * Keeps each key's value as a variant in one map that setters overwrite and getters read by type;
 * nothing outlives the object.
 */
#pragma once

#include <map>

#include "engine/platform/KeyValueStore.h"

namespace engine {

// Key-value store kept in memory, for tests and scripted runs.
class MemoryStore final : public KeyValueStore {
  public:
    // True for a value of any type, so a getter of another type may still return its fallback.
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    int GetInt(const std::string& key, int fallback) const override;
    float GetFloat(const std::string& key, float fallback) const override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    void SetInt(const std::string& key, int value) override { values_[key] = value; }
    void SetFloat(const std::string& key, float value) override { values_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override {
        values_[key] = value;
    }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override { values_.clear(); }
    void Save() override {}
    void Transaction(const std::function<void()>& writes) override;
    std::vector<Entry> All() const override;

  private:
    // Sorted by key, which gives All its order; Transaction copies the whole map to be able to
    // restore it.
    std::map<std::string, Value> values_;
};

}  // namespace engine
