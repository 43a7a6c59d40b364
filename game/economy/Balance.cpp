// The coin balance as the store holds it: read at start, where a value that is not a number
// of coins is never taken and never lost, credits kept from an earlier visit paid, and every
// change saved at once.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "game/economy/Credits.h"
#include "game/economy/UnsavedCoins.h"
#include "game/economy/Wallet.h"
#include "game/economy/WholeNumber.h"

namespace game {

namespace {

// Where a stored balance that is no number (NaN, infinity) is kept for a look by hand.
constexpr const char* kUnreadableMoneyKey = "moneyUnreadable";

std::string Describe(const engine::KeyValueStore::Value& value) {
    if (const int* i = std::get_if<int>(&value))
        return "the int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&value))
        return "the float " + std::to_string(*f);
    return "the text \"" + std::get<std::string>(value) + "\"";
}

}  // namespace

void Wallet::SaveMoney() {
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    try {
        CommitCoins(store, [&] { store.SetFloat("money", money); });
    } catch (const std::exception& e) {
        Unsaved().balance = money;
        engine::Debug::Log("the balance of " + RoundedText(money) +
                           " could not be saved; it counts and is saved with the next write "
                           "that holds: " +
                           e.what());
    }
}

void Wallet::LoadStoredMoney() {
    storedMoneyRead = true;
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    // A balance the store refused earlier in this run is the newer one.
    if (const std::optional<float> unsaved = Unsaved().balance) {
        money = *unsaved;
        ShowMoney();
        return;
    }
    const std::optional<engine::KeyValueStore::Value> stored = engine::StoredValue(store, "money");
    if (!stored)
        return;
    const float* coins = std::get_if<float>(&*stored);
    if (coins && std::isfinite(*coins)) {
        money = *coins;
        ShowMoney();
        return;
    }
    // NaN would block every purchase and infinity buy without end; a value of another type
    // reads as the default. Either stays in the store, as it was, under a key of its own
    // before the next save replaces "money".
    const std::string start = RoundedText(money);
    bool kept = store.HasKey(kUnreadableMoneyKey);
    if (!kept) {
        try {
            store.Transaction([&] { engine::SetValue(store, kUnreadableMoneyKey, *stored); });
            store.Save();
            kept = true;
        } catch (const std::exception& e) {
            engine::Debug::Log(std::string("the unreadable balance could not be kept: ") +
                               e.what());
        }
    }
    engine::Debug::Log("the stored balance is " + Describe(*stored) +
                       (coins ? ", not a number of coins" : ", not a float") +
                       (kept ? std::string("; kept as \"") + kUnreadableMoneyKey + "\"" : "") +
                       ", starting with " + start);
}

void Wallet::PayKeptCredits() {
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    UnsavedCoins& unsaved = Unsaved();
    if (!store.HasKey(kPendingCoinsKey) && unsaved.empty())
        return;
    try {
        if (std::string moved = SetAsideUnreadableCredits(store); !moved.empty())
            engine::Debug::Log(moved);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("unreadable kept credits stay where they are: ") + e.what());
    }
    // A credit that arrived before the start has its own routine on the way to pay it; one the
    // balance already holds is only taken out.
    std::multiset<long long> onTheWay = creditsOnTheWay;
    std::vector<long long> paid = unsaved.paidButKept, left, fromStore;
    // Summed exactly first: added to the float one by one, small credits on a large balance
    // would each round away.
    long long sum = 0;
    auto take = [&](long long coins) {
        long long more = 0;
        if (auto routine = onTheWay.find(coins); routine != onTheWay.end()) {
            onTheWay.erase(routine);
            return false;
        }
        if (__builtin_add_overflow(sum, coins, &more))
            return false;  // beyond what one sum holds: kept for the next start
        sum = more;
        return true;
    };
    const std::string kept = store.GetString(kPendingCoinsKey);
    for (long long coins : PendingCoins(store)) {
        if (UnsavedCoins::TakeOne(paid, coins))
            continue;
        if (take(coins))
            fromStore.push_back(coins);
        else
            left.push_back(coins);
    }
    // Credits the store could not keep are paid the same way; those with a routine are
    // written as kept now.
    std::vector<long long> unkeptPaid;
    for (long long coins : unsaved.unkept)
        (take(coins) ? unkeptPaid : left).push_back(coins);
    const float balance = money + static_cast<float>(sum);
    engine::Debug::Log("paying coins reported before they were added: " + kept);
    try {
        store.Transaction([&] {
            for (const engine::KeyValueStore::Entry& mark : unsaved.marks)
                engine::SetValue(store, mark.key, mark.value);
            store.SetFloat("money", balance);
            StorePendingCoins(store, left);
        });
        store.Save();
        unsaved.Clear();
    } catch (const std::exception& e) {
        // Every credit counts all the same; the store catches up with its next write.
        for (long long coins : unkeptPaid)
            UnsavedCoins::TakeOne(unsaved.unkept, coins);
        unsaved.paidButKept.insert(unsaved.paidButKept.end(), fromStore.begin(), fromStore.end());
        unsaved.balance = balance;
        engine::Debug::Log(std::string("the kept credits could not be paid in the store; they "
                                       "count and are saved with the next write that holds: ") +
                           e.what());
    }
    const bool paidNow = balance != money;
    money = balance;
    if (paidNow)
        host_->StartCoroutine(animatePrilivNovca(), "animatePrilivNovca");
}

void Wallet::AddCredit(long long coins) {
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    UnsavedCoins& unsaved = Unsaved();
    const float balance = money + static_cast<float>(coins);
    // A credit the store could not keep has nothing to take out.
    const bool kept = !UnsavedCoins::TakeOne(unsaved.unkept, coins);
    money = balance;
    try {
        // The kept credit leaves the store in the commit that puts it into the balance.
        CommitCoins(store, [&] {
            store.SetFloat("money", balance);
            if (kept)
                RemovePendingCoins(store, coins);
        });
    } catch (const std::exception& e) {
        unsaved.balance = balance;
        if (kept)
            unsaved.paidButKept.push_back(coins);
        engine::Debug::Log("the credit of " + std::to_string(coins) +
                           " coins could not be saved; it counts and is saved with the next "
                           "write that holds: " +
                           e.what());
    }
}

void Wallet::WriteUnsavedCoins() {
    RetryUnsavedCoins(engine::PlayerPrefs::store());
}

void Wallet::ShowMoney() {
    money_text->text = RoundedText(money);
}

}  // namespace game
