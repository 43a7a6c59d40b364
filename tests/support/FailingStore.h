#pragma once

#include <stdexcept>
#include <string>

#include "engine/platform/standin/MemoryStore.h"

namespace testing_support {

// A store in memory whose writes of one key, or all writes, fail as a full disk fails them; a
// transaction that meets such a write keeps none of its writes.
class FailingStore final : public engine::KeyValueStore {
  public:
    // Writes of this key throw; none when empty.
    std::string failing;
    // Every write throws.
    bool full = false;

    bool HasKey(const std::string& key) const override { return inner_.HasKey(key); }
    int GetInt(const std::string& key, int fallback) const override {
        return inner_.GetInt(key, fallback);
    }
    float GetFloat(const std::string& key, float fallback) const override {
        return inner_.GetFloat(key, fallback);
    }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        return inner_.GetString(key, fallback);
    }
    void SetInt(const std::string& key, int value) override {
        Check(key);
        inner_.SetInt(key, value);
    }
    void SetFloat(const std::string& key, float value) override {
        Check(key);
        inner_.SetFloat(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override {
        Check(key);
        inner_.SetString(key, value);
    }
    void DeleteKey(const std::string& key) override {
        Check(key);
        inner_.DeleteKey(key);
    }
    void DeleteAll() override {
        Check("");
        inner_.DeleteAll();
    }
    void Save() override {}
    void Transaction(const std::function<void()>& writes) override { inner_.Transaction(writes); }
    std::vector<Entry> All() const override { return inner_.All(); }

  private:
    void Check(const std::string& key) const {
        if (full || (!failing.empty() && key == failing))
            throw std::runtime_error("disk full writing '" + key + "'");
    }
    engine::MemoryStore inner_;
};

}  // namespace testing_support
