// Coins the store refused, kept in memory until a write of them holds.
#include "game/economy/UnsavedCoins.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/economy/Credits.h"

namespace game {

// Commits go through CommitCoins, which puts the in-memory backlog and the caller's writes into
// one transaction and empties the backlog only once that transaction returns. KeepCredit adds to
// the backlog when its commit throws, and RetryUnsavedCoins commits the backlog alone. The backlog
// is a single program-wide object, so whichever caller commits next also settles what earlier ones
// left behind.
bool UnsavedCoins::TakeOne(std::vector<long long>& list, long long coins) {
    auto it = std::find(list.begin(), list.end(), coins);
    if (it == list.end())
        return false;
    // Equal credits are separate debts, so one match goes: taking 50 from {50, 50, 100} leaves
    // {50, 100}.
    list.erase(it);
    return true;
}

void UnsavedCoins::Write(engine::KeyValueStore& store) const {
    for (const engine::KeyValueStore::Entry& mark : marks)
        engine::SetValue(store, mark.key, mark.value);
    for (long long coins : paidButKept)
        RemovePendingCoins(store, coins);
    for (long long coins : unkept)
        AddPendingCoins(store, coins);
    if (balance)
        store.SetFloat("money", *balance);
}

UnsavedCoins& Unsaved() {
    return engine::ProgramState<UnsavedCoins>();
}

// The pointer leads into the marks vector, so adding a mark or clearing the backlog can invalidate
// it; read the value at once.
const engine::KeyValueStore::Value* UnsavedMark(const std::string& key) {
    for (const engine::KeyValueStore::Entry& mark : Unsaved().marks)
        if (mark.key == key)
            return &mark.value;
    return nullptr;
}

void CommitCoins(engine::KeyValueStore& store, const std::function<void()>& writes) {
    UnsavedCoins& unsaved = Unsaved();
    if (unsaved.empty()) {
        store.Transaction(writes);
    } else {
        // The backlog goes first because it holds an absolute balance. With 530 unsaved, a
        // purchase for 30 writes 530 and then 500; the other order would store 530 and lose the
        // charge.
        store.Transaction([&] {
            unsaved.Write(store);
            writes();
        });
        engine::Debug::Log("coins the store could not take before are written now");
        unsaved.Clear();
    }
    store.Save();
}

void KeepCredit(engine::KeyValueStore& store, std::optional<long long> coins,
                const std::vector<engine::KeyValueStore::Entry>& marks, const std::string& what) {
    try {
        CommitCoins(store, [&] {
            for (const engine::KeyValueStore::Entry& mark : marks)
                engine::SetValue(store, mark.key, mark.value);
            if (coins)
                AddPendingCoins(store, *coins);
        });
    } catch (const std::exception& e) {
        UnsavedCoins& unsaved = Unsaved();
        if (coins)
            unsaved.unkept.push_back(*coins);
        for (const engine::KeyValueStore::Entry& mark : marks) {
            // A repeated key replaces its value, keeping one entry per key, so UnsavedMark's first
            // match is the latest value.
            auto same = std::find_if(unsaved.marks.begin(), unsaved.marks.end(),
                                     [&](const auto& m) { return m.key == mark.key; });
            if (same == unsaved.marks.end())
                unsaved.marks.push_back(mark);
            else
                same->value = mark.value;
        }
        engine::Debug::Log(what + " could not be kept in the store; it counts and is kept " +
                           "with the next write that holds: " + e.what());
    }
}

bool RetryUnsavedCoins(engine::KeyValueStore& store) {
    if (Unsaved().empty())
        return true;
    try {
        CommitCoins(store, [] {});
        return true;
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("coins still not written: ") + e.what());
        return false;
    }
}

}  // namespace game
