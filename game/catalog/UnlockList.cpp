/*
 * Answers whether an id is in a "#"-terminated unlock list, and which list belongs to a kind
 * prefix. Both list tests share one splitting loop and differ only in how they compare a piece, as
 * exact text or as a number.
 */
#include "game/catalog/UnlockList.h"

#include <charconv>

#include "game/catalog/NameText.h"
#include "game/data/ItemKinds.h"

namespace game {

namespace {

// Calls fn on every piece before the last "#"; stops when fn returns true.
template <class Fn>
bool AnyBoughtPiece(std::string_view list, Fn fn) {
    // "06#11#" yields "06", then "11"; the empty rest has no "#" and ends the loop. An empty list
    // yields nothing.
    for (size_t hash = list.find('#'); hash != std::string_view::npos; hash = list.find('#')) {
        if (fn(list.substr(0, hash)))
            return true;
        list.remove_prefix(hash + 1);
    }
    return false;
}

}  // namespace

bool UnlockListHas(std::string_view list, std::string_view id) {
    return AnyBoughtPiece(list, [id](std::string_view piece) { return piece == id; });
}

bool UnlockListHasNumber(std::string_view list, int id) {
    // " +6" and "06" both match 6, while "6a" or an overflowing number does not. The plus is
    // removed because from_chars rejects it.
    return AnyBoughtPiece(list, [id](std::string_view piece) {
        piece = Trim(piece);
        if (!piece.empty() && piece.front() == '+')
            piece.remove_prefix(1);
        int v = 0;
        auto res = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        // A piece that is not a whole number matches nothing.
        return res.ec == std::errc() && res.ptr == piece.data() + piece.size() && !piece.empty() &&
               v == id;
    });
}

bool StoredUnlockListHas(const engine::KeyValueStore& store, const std::string& key,
                         std::string_view id) {
    return store.HasKey(key) && UnlockListHas(store.GetString(key), id);
}

const char* KindUnlockList(std::string_view prefix) {
    for (const ItemKindRow& k : ItemKinds())
        if (k.prefix == prefix)
            return k.unlockList;
    return nullptr;
}

}  // namespace game
