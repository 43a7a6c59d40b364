#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/KeyValueStore.h"

namespace game {

// What the store could not take when the coins were reported: a full or read-only disk. The
// coins count in the game at once and are written with the next write of the coins that
// succeeds, or when the game ends. One for the whole run, so credits reported on the loading
// screen reach the wardrobe.
struct UnsavedCoins {
    // Reported credits that are neither among the store's kept credits nor in the balance yet.
    std::vector<long long> unkept;
    // Credits in the balance that the store still keeps as owed.
    std::vector<long long> paidButKept;
    // Keys written with their credits ("Liked", the daily record, a remove-ads purchase).
    std::vector<engine::KeyValueStore::Entry> marks;
    // The balance the store should hold.
    std::optional<float> balance;

    bool empty() const {
        return unkept.empty() && paidButKept.empty() && marks.empty() && !balance;
    }
    // The writes that bring the store up to date, for the caller's transaction; the caller's
    // own writes of the coins come after them.
    void Write(engine::KeyValueStore& store) const;
    // Once a transaction with Write in it has been committed.
    void Clear() { *this = {}; }
    // Takes out one credit equal to coins; false when none is there.
    static bool TakeOne(std::vector<long long>& list, long long coins);
};

// The run's unsaved coins.
UnsavedCoins& Unsaved();
// The value of a key written with coins that the store has not taken yet; null when none.
const engine::KeyValueStore::Value* UnsavedMark(const std::string& key);

// Runs writes in one commit together with what the store is behind on; when it holds the store
// is up to date. Rethrows the store's error, the store left as it was.
void CommitCoins(engine::KeyValueStore& store, const std::function<void()>& writes);

// Keeps reported coins among the store's kept credits (none: only the marks), in one commit
// with the keys that go with them. When the store refuses, they count all the same and are
// written with the next write that holds; `what` names them in the log.
void KeepCredit(engine::KeyValueStore& store, std::optional<long long> coins,
                const std::vector<engine::KeyValueStore::Entry>& marks, const std::string& what);

// Tries to bring the store up to date on its own; false, with the reason logged, when the
// store still refuses.
bool RetryUnsavedCoins(engine::KeyValueStore& store);

}  // namespace game
