// The coin balance as the store holds it: read at start, where a value that is not a number
// of coins is never taken and never lost, credits kept from an earlier visit paid, and every
// change saved at once.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "game/economy/Credits.h"
#include "game/economy/Wallet.h"
#include "game/economy/WholeNumber.h"

namespace game {

namespace {

// Where a stored balance that is no number (NaN, infinity) is kept for a look by hand.
constexpr const char* kUnreadableMoneyKey = "moneyUnreadable";

std::optional<engine::KeyValueStore::Value> Stored(const engine::KeyValueStore& store,
                                                   const std::string& key) {
    for (auto& entry : store.All())
        if (entry.key == key)
            return std::move(entry.value);
    return std::nullopt;
}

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
    store.SetFloat("money", money);
    store.Save();
}

void Wallet::LoadStoredMoney() {
    storedMoneyRead = true;
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    const std::optional<engine::KeyValueStore::Value> stored = Stored(store, "money");
    if (!stored)
        return;
    const float* coins = std::get_if<float>(&*stored);
    if (coins && std::isfinite(*coins)) {
        money = *coins;
        ShowMoney();
        return;
    }
    const std::string start = RoundedText(money);
    if (!coins) {
        // The store reads a key of another type as the default: the balance we start with.
        engine::Debug::Log("the stored balance is " + Describe(*stored) +
                           ", not a float; starting with " + start);
        return;
    }
    // NaN would block every purchase and infinity buy without end; the value stays in the
    // store under a key of its own before the next save replaces "money".
    if (!store.HasKey(kUnreadableMoneyKey)) {
        store.SetFloat(kUnreadableMoneyKey, *coins);
        store.Save();
    }
    engine::Debug::Log("the stored balance is " + Describe(*stored) +
                       ", not a number of coins; kept as \"" + kUnreadableMoneyKey +
                       "\", starting with " + start);
}

void Wallet::PayKeptCredits() {
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    if (!store.HasKey(kPendingCoinsKey))
        return;
    // A credit that arrived before the start has its own routine on the way to pay it.
    std::vector<long long> left, onTheWay = creditsOnTheWay;
    // Summed exactly first: added to the float one by one, small credits on a large balance
    // would each round away.
    long long sum = 0;
    for (long long coins : PendingCoins(store)) {
        auto routine = std::find(onTheWay.begin(), onTheWay.end(), coins);
        long long more = 0;
        if (routine != onTheWay.end()) {
            onTheWay.erase(routine);
            left.push_back(coins);
        } else if (__builtin_add_overflow(sum, coins, &more)) {
            // Beyond what one sum holds: kept for the next start.
            left.push_back(coins);
        } else {
            sum = more;
        }
    }
    const float balance = money + static_cast<float>(sum);
    engine::Debug::Log("paying coins reported before they were added: " +
                       store.GetString(kPendingCoinsKey));
    store.Transaction([&] {
        store.SetFloat("money", balance);
        StorePendingCoins(store, left);
    });
    store.Save();
    const bool paid = balance != money;
    money = balance;
    if (paid)
        host_->StartCoroutine(animatePrilivNovca(), "animatePrilivNovca");
}

void Wallet::AddCredit(long long coins) {
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    const float balance = money + static_cast<float>(coins);
    // The kept credit leaves the store in the commit that puts it into the balance.
    store.Transaction([&] {
        store.SetFloat("money", balance);
        RemovePendingCoins(store, coins);
    });
    store.Save();
    money = balance;
}

void Wallet::ShowMoney() {
    money_text->text = RoundedText(money);
}

}  // namespace game
