// What a report of the native side is worth, and the reported coins kept in the store until
// the balance holds them.
#include "game/economy/Credits.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "game/economy/WholeNumber.h"

namespace game {

std::optional<long long> CreditCoins(const std::string& text) {
    for (const CoinPack& p : kCoinPacks)
        if (text == p.product)
            return p.coins;
    return ReadWholeNumber(text);
}

long long RewardCoins(const std::string& units) {
    std::optional<long long> n = ReadWholeNumber(units);
    long long coins = 0;
    if (!n || __builtin_mul_overflow(*n, 100LL, &coins))
        throw engine::ParseError("\"" + units + "\" is not a whole number");
    return coins;
}

std::vector<long long> PendingCoins(const engine::KeyValueStore& store) {
    // Every piece but the text after the last "#", as the unlock lists are read.
    const std::string list = store.GetString(kPendingCoinsKey, "");
    std::vector<long long> out;
    size_t from = 0;
    for (size_t hash = list.find('#'); hash != std::string::npos; hash = list.find('#', from)) {
        if (std::optional<long long> coins = ReadWholeNumber(list.substr(from, hash - from)))
            out.push_back(*coins);
        from = hash + 1;
    }
    return out;
}

void StorePendingCoins(engine::KeyValueStore& store, const std::vector<long long>& coins) {
    // Nothing kept leaves no key behind.
    if (coins.empty()) {
        store.DeleteKey(kPendingCoinsKey);
        return;
    }
    std::string list;
    for (long long c : coins)
        list += std::to_string(c) + "#";
    store.SetString(kPendingCoinsKey, list);
}

void AddPendingCoins(engine::KeyValueStore& store, long long coins) {
    std::vector<long long> kept = PendingCoins(store);
    kept.push_back(coins);
    StorePendingCoins(store, kept);
}

void RemovePendingCoins(engine::KeyValueStore& store, long long coins) {
    std::vector<long long> kept = PendingCoins(store);
    auto it = std::find(kept.begin(), kept.end(), coins);
    if (it == kept.end())
        return;
    kept.erase(it);
    StorePendingCoins(store, kept);
}

void KeepReportedCredit(engine::KeyValueStore& store, const std::string& text) {
    if (text == kRemoveAdsReport) {
        store.SetInt("skloniRemoveads", 1);
        store.Save();
    } else if (std::optional<long long> coins = CreditCoins(text)) {
        AddPendingCoins(store, *coins);
        store.Save();
    }
}

}  // namespace game
