#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/platform/KeyValueStore.h"

namespace engine {

// A key-value store that reads through to another store but keeps its own writes until told
// to commit them. A scripted run writes here, so a run that fails leaves the real store as it
// was.
class OverlayStore final : public KeyValueStore {
  public:
    explicit OverlayStore(std::shared_ptr<KeyValueStore> base);

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int fallback) const override;
    float GetFloat(const std::string& key, float fallback) const override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    void SetInt(const std::string& key, int value) override { writes_[key] = value; }
    void SetFloat(const std::string& key, float value) override { writes_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override {
        writes_[key] = value;
    }
    void DeleteKey(const std::string& key) override { writes_[key] = std::nullopt; }
    void DeleteAll() override;
    void Save() override {}
    void Transaction(const std::function<void()>& writes) override;
    std::vector<Entry> All() const override;

    // Writes what was changed into the base store as one transaction, then reads through
    // again.
    void Commit();
    // Forgets what was changed.
    void Discard();
    // The store underneath.
    KeyValueStore& base() const { return *base_; }

  private:
    // The value the overlay decides for the key: set, deleted (nullopt) or not its business.
    const std::optional<Value>* Own(const std::string& key) const;
    template <class T>
    T Read(const std::string& key, T fallback) const;

    std::shared_ptr<KeyValueStore> base_;
    // nullopt marks a deleted key.
    std::map<std::string, std::optional<Value>> writes_;
    // DeleteAll was called: the base counts as empty.
    bool cleared_ = false;
};

}  // namespace engine
