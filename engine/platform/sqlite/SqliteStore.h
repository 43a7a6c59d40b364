#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/KeyValueStore.h"

namespace engine {

// The key-value store kept in an SQLite file, one row a key. Each write is committed and
// synced before it returns; a failed write throws std::runtime_error. A file that is not a
// store of ours is never touched beyond being renamed aside to "<file>.corrupt-<time>".
// Floats are kept as their 32-bit pattern, so every one (NaN and -0 too) reads back exactly.
class SqliteStore final : public KeyValueStore {
  public:
    // Where the store says what it did about a bad file; standard error when empty.
    using Logger = std::function<void(const std::string&)>;

    // Opens the store at path, creating it and its folders when missing; a bad file there is
    // moved aside and logged. Throws std::runtime_error when the folder or the file cannot be
    // made, or the file is locked by another program.
    explicit SqliteStore(std::string path, Logger log = {});
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override {}
    // BEGIN IMMEDIATE ... COMMIT; a nested call joins the outer one as a savepoint, so what
    // it wrote is undone when it throws even if the outer call goes on.
    void Transaction(const std::function<void()>& writes) override;
    std::vector<Entry> All() const override;

    // Why the store cannot take writes (a read-only file or folder), tried with a write that
    // is rolled back; null when it can. A full disk shows only when a write needs the space.
    std::optional<std::string> WriteProblem();

    // The file the store lives in.
    const std::string& path() const { return path_; }

  private:
    struct Db;
    void Open();
    void Write(const std::string& key, const Value& value);
    std::optional<Value> Read(const std::string& key) const;
    void RequireLiveTransaction() const;
    void Undo(bool outer) noexcept;

    std::string path_;
    Logger log_;
    std::unique_ptr<Db> db_;
    int depth_ = 0;
};

}  // namespace engine
