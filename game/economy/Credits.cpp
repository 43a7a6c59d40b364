// What a report of the native side is worth, and the reported coins kept in the store until
// the balance holds them.
#include "game/economy/Credits.h"

#include "game/economy/WholeNumber.h"

namespace game {

namespace {

// The pieces of the kept list, each without its "#"; the text after the last "#" is none.
std::vector<std::string> Pieces(const std::string& list) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t hash = list.find('#'); hash != std::string::npos; hash = list.find('#', from)) {
        out.push_back(list.substr(from, hash - from));
        from = hash + 1;
    }
    return out;
}

std::string Joined(const std::vector<std::string>& pieces) {
    std::string out;
    for (const std::string& p : pieces)
        out += p + "#";
    return out;
}

void StorePieces(engine::KeyValueStore& store, const std::vector<std::string>& pieces) {
    // Nothing kept leaves no key behind.
    if (pieces.empty())
        store.DeleteKey(kPendingCoinsKey);
    else
        store.SetString(kPendingCoinsKey, Joined(pieces));
}

std::vector<std::string> StoredPieces(const engine::KeyValueStore& store) {
    return Pieces(store.GetString(kPendingCoinsKey, ""));
}

}  // namespace

std::optional<long long> CreditCoins(const std::string& text) {
    for (const CoinPack& p : kCoinPacks)
        if (text == p.product)
            return p.coins;
    return ReadWholeNumber(text);
}

std::vector<long long> PendingCoins(const engine::KeyValueStore& store) {
    std::vector<long long> out;
    for (const std::string& piece : StoredPieces(store))
        if (std::optional<long long> coins = ReadWholeNumber(piece))
            out.push_back(*coins);
    return out;
}

void AddPendingCoins(engine::KeyValueStore& store, long long coins) {
    std::vector<std::string> pieces = StoredPieces(store);
    pieces.push_back(std::to_string(coins));
    StorePieces(store, pieces);
}

void RemovePendingCoins(engine::KeyValueStore& store, long long coins) {
    std::vector<std::string> pieces = StoredPieces(store);
    for (auto it = pieces.begin(); it != pieces.end(); ++it)
        if (ReadWholeNumber(*it) == coins) {
            pieces.erase(it);
            StorePieces(store, pieces);
            return;
        }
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
