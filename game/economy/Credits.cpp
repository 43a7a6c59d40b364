// What a report of the native side is worth, and the reported coins kept in the store until
// the balance holds them.
#include "game/economy/Credits.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/core/Engine.h"
#include "game/economy/UnsavedCoins.h"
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

namespace {

// Calls piece(text, end) for each piece before a "#", end just past its "#", oldest first,
// until it returns true.
template <class Piece>
void ForEachPiece(const std::string& list, Piece piece) {
    size_t from = 0;
    for (size_t hash = list.find('#'); hash != std::string::npos; hash = list.find('#', from)) {
        if (piece(std::string_view(list).substr(from, hash - from), hash + 1))
            return;
        from = hash + 1;
    }
}

}  // namespace

std::vector<long long> PendingCoins(const engine::KeyValueStore& store) {
    // Every piece but the text after the last "#", as the unlock lists are read.
    std::vector<long long> out;
    ForEachPiece(store.GetString(kPendingCoinsKey, ""), [&](std::string_view text, size_t) {
        if (std::optional<long long> coins = ReadWholeNumber(text))
            out.push_back(*coins);
        return false;
    });
    return out;
}

std::string SetAsideUnreadableCredits(engine::KeyValueStore& store) {
    const std::optional<engine::KeyValueStore::Value> kept =
        engine::StoredValue(store, kPendingCoinsKey);
    if (!kept)
        return {};
    // An earlier one that holds the place as no text is left as it is, and so is this.
    const std::optional<engine::KeyValueStore::Value> aside =
        engine::StoredValue(store, kUnreadablePendingKey);
    const std::string* asideText = aside ? std::get_if<std::string>(&*aside) : nullptr;
    const std::string* list = std::get_if<std::string>(&*kept);
    if (!list) {
        // Kept whole, as it was.
        if (aside)
            return {};
        store.Transaction([&] {
            engine::SetValue(store, kUnreadablePendingKey, *kept);
            store.DeleteKey(kPendingCoinsKey);
        });
        return std::string("the kept credits were no text; moved to \"") + kUnreadablePendingKey +
               "\"";
    }
    std::string readable, unreadable;
    size_t end = 0;
    ForEachPiece(*list, [&](std::string_view text, size_t next) {
        (ReadWholeNumber(text) ? readable : unreadable).append(text).push_back('#');
        end = next;
        return false;
    });
    // Text after the last "#" is no whole piece either.
    if (end < list->size())
        unreadable.append(*list, end).push_back('#');
    if (unreadable.empty() || (aside && !asideText))
        return {};
    store.Transaction([&] {
        store.SetString(kUnreadablePendingKey, (asideText ? *asideText : "") + unreadable);
        if (readable.empty())
            store.DeleteKey(kPendingCoinsKey);
        else
            store.SetString(kPendingCoinsKey, readable);
    });
    return "kept credits that are no whole number of coins moved to \"" +
           std::string(kUnreadablePendingKey) + "\": " + unreadable;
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
    // Appended without reading the list back, so a burst of credits costs a copy each.
    std::string list = store.GetString(kPendingCoinsKey, "");
    // A list that does not end in "#", or a key that holds no text (it reads as empty).
    if (list.empty() ? store.HasKey(kPendingCoinsKey) : list.back() != '#') {
        if (std::string moved = SetAsideUnreadableCredits(store); !moved.empty())
            engine::Debug::Log(moved);
        list = store.GetString(kPendingCoinsKey, "");
    }
    list.append(std::to_string(coins)).push_back('#');
    store.SetString(kPendingCoinsKey, list);
}

void RemovePendingCoins(engine::KeyValueStore& store, long long coins) {
    // Credits are paid in the order they came, so the match is nearly always the first piece.
    std::string list = store.GetString(kPendingCoinsKey, "");
    size_t from = 0;
    bool found = false;
    ForEachPiece(list, [&](std::string_view text, size_t next) {
        if (ReadWholeNumber(text) == coins) {
            list.erase(from, next - from);
            found = true;
            return true;
        }
        from = next;
        return false;
    });
    if (!found)
        return;
    if (list.empty())
        store.DeleteKey(kPendingCoinsKey);
    else
        store.SetString(kPendingCoinsKey, list);
}

void KeepReportedCredit(engine::KeyValueStore& store, const std::string& text) {
    const std::string what = "the credit \"" + text + "\"";
    if (text == kRemoveAdsReport)
        KeepCredit(store, std::nullopt, {{"skloniRemoveads", 1}}, what);
    else if (std::optional<long long> coins = CreditCoins(text))
        KeepCredit(store, *coins, {}, what);
}

}  // namespace game
