#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/KeyValueStore.h"

namespace game {

// Product keys as purchases report them, with their coins; prices arrive under the key
// followed by "Cena", and address the shop's packs in this order.
struct CoinPack {
    const char* product;
    int coins;
};
inline constexpr CoinPack kCoinPacks[] = {
    {"small", 300}, {"medium", 700}, {"large", 1500}, {"mega", 3200}};

// The report of a bought remove-ads purchase (the request says "RemoveAds").
inline constexpr const char* kRemoveAdsReport = "Removeads";

// The coins a reported text is worth: a pack key's, or a whole number's; none for anything
// else.
std::optional<long long> CreditCoins(const std::string& text);

// Reported coins the balance does not hold yet: each amount in decimal followed by "#". A
// report is kept here at once and taken out in the same commit that adds it to "money", so
// a game that ends in between pays it at the wardrobe's next start.
inline constexpr const char* kPendingCoinsKey = "pendingCoins";

// Where kept credits that cannot be read are moved, never deleted: pieces that are no whole
// number of coins (each followed by "#", as they were), text after the last "#", or the
// credits' key holding no text (moved as it was).
inline constexpr const char* kUnreadablePendingKey = "pendingCoinsUnreadable";

// The amounts kept, oldest first; pieces that are not whole numbers are left out.
std::vector<long long> PendingCoins(const engine::KeyValueStore& store);
// Keeps exactly these amounts; none deletes the key.
void StorePendingCoins(engine::KeyValueStore& store, const std::vector<long long>& coins);
// Appends one amount; what cannot be read is set aside first.
void AddPendingCoins(engine::KeyValueStore& store, long long coins);
// Takes out the oldest amount equal to coins; nothing when none is kept.
void RemovePendingCoins(engine::KeyValueStore& store, long long coins);
// Moves what cannot be read out of the kept credits (see kUnreadablePendingKey); a line for
// the log saying what moved, empty when nothing did.
std::string SetAsideUnreadableCredits(engine::KeyValueStore& store);

// The coins of a native reward of this many units, 100 each; a parse error unless the text is
// a whole number whose coins fit 64 bits.
long long RewardCoins(const std::string& units);

// Makes a report durable before anything shows it: its coins are kept as pending, a
// remove-ads purchase is stored as owned. Any other text is worth nothing and keeps nothing.
void KeepReportedCredit(engine::KeyValueStore& store, const std::string& text);

}  // namespace game
